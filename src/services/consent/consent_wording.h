#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// What the server wants the consent dialog to say.
struct ConsentWording {
  std::string titleText, text1, text2, yesText, noText;
  /// Whether to ask at all.
  bool enableCheck = true;

  bool operator==(const ConsentWording&) const = default;
};

/// Nothing unless the document is XML and has all five texts; `error` then says why.
std::optional<ConsentWording> ParseConsentWording(std::string_view xml, std::string& error);

}  // namespace zorva
