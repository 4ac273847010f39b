#pragma once

#include <fmt/core.h>

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>

namespace zorva {

/// Writes maps, lists, texts and plain values as JSON without blanks. Texts are written as they are, so they
/// must hold no quote or backslash.
struct JsonWriter {
  std::string_view quote = "\"";
  std::string_view trueText = "true";
  std::string_view falseText = "false";

  template <class T>
  std::string Write(const T& value) const {
    if constexpr (std::convertible_to<T, std::string_view>) {
      return fmt::format("{0}{1}{0}", quote, std::string_view(value));
    } else if constexpr (requires { typename T::mapped_type; }) {
      return "{" + WriteEach(value) + "}";
    } else if constexpr (std::ranges::range<T>) {
      return "[" + WriteEach(value) + "]";
    } else if constexpr (requires { value.second; }) {
      return Write(value.first) + ":" + Write(value.second);
    } else if constexpr (std::same_as<T, bool>) {
      return std::string(value ? trueText : falseText);
    } else {
      return fmt::format("{}", value);
    }
  }

 private:
  std::string WriteEach(const auto& items) const {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + Write(item);
    return text;
  }
};

}  // namespace zorva
