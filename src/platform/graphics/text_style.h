#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace zorva {

enum class FontWeight { Light, Regular, Medium, Bold };
enum class Align { Start, Center, End };

/// How UTF-8 text is set. Glyphs that the game's font lacks come from a fallback font.
struct TextStyle {
  float size = 24;  ///< The font's size, in the units of whatever holds the text.
  FontWeight weight = FontWeight::Bold;
  Align horizontal = Align::Center;
  Align vertical = Align::Center;  ///< `Start` is the top.
  float lineSpacing = 1;
  bool wrap = true;
  /// Sets the text smaller where it would not fit its box otherwise.
  bool shrinkToFit = false;
  /// Reads <color=#rrggbb> or <color=name> and </color>; off for text from outside.
  bool richText = false;

  bool operator==(const TextStyle&) const = default;
};

/// The size that the text takes when wrapped to `maxWidth`, or unwrapped for 0.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

}  // namespace zorva
