#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/text/font.h"

namespace zorva {

struct PlacedGlyph {
  const Glyph* glyph;
  Vec2 pen;
  std::optional<Color32> color;
};

/// A text broken into lines and aligned, measured from the lower-left corner of its box.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  ///< Those that have ink.
  float fontSize = 0;               ///< The style's, or less after shrinking.
  Rect bounds;                      ///< Of the lines.
};

/// The share of the free room that comes before the text.
inline float LeadingShare(Align align) {
  return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

/// A side of the box that is 0 sets no limit. The answer comes from a cache and is good until the next call.
const TextLayout& LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

}  // namespace zorva
