#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// A read-only XML document. External entities are never fetched.
class XmlDocument {
 public:
  static std::optional<XmlDocument> Parse(std::string_view text);

  /// The text inside the first element of that name, at any depth.
  std::optional<std::string> ElementText(std::string_view name) const;

 private:
  struct Tree;
  std::shared_ptr<const Tree> tree_;
};

}  // namespace zorva
