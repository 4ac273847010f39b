#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// A read-only JSON value. Asking for what is not there gives a null value or nothing, never an error.
class Json {
 public:
  Json() = default;

  /// Nothing for text that is no JSON or is nested absurdly deep; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

  bool IsNull() const;
  bool IsArray() const;

  Json operator[](std::string_view member) const;
  /// An array's elements; empty for anything else.
  std::vector<Json> Items() const;

  std::optional<std::string> AsString() const;
  /// Nothing for a fraction or a number that an int cannot hold.
  std::optional<int> AsInt() const;

 private:
  explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

  /// Points into the parsed document and keeps the whole of it alive.
  std::shared_ptr<const void> value_;
};

/// `text` as a JSON string, quotes included. Invalid UTF-8 is replaced.
std::string JsonQuote(std::string_view text);

}  // namespace zorva
