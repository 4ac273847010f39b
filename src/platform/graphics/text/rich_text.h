#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace zorva {

struct StyledCharacter {
  char32_t code;
  /// Replaces the text's own colour; the two alphas multiply.
  std::optional<Color32> color;
};

/// Takes <color=#rgb>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name> and </color> out of UTF-8 text. Tags
/// nest, and one left open lasts to the end. Whatever is not such a tag stays as it is written.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
/// The same text with no tags read.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace zorva
