#pragma once

#include "platform/graphics/sprite.h"
#include "platform/graphics/text_style.h"

namespace zorva {

class FontFace;

/// A character's shape in one font. Its measures are in ems from the pen, which stands on the baseline.
struct Glyph {
  FontFace* face = nullptr;
  char32_t code = 0;
  float advance = 0;
  Rect bounds;
};

/// The game font's line, in ems.
inline constexpr float kFontAscent = 1.0f;
inline constexpr float kFontLineHeight = 1.25f;

/// From the game's font, else from the fallback font. It lasts as long as the process.
const Glyph& FindGlyph(char32_t code, FontWeight weight);
/// What to add to the advance of `left` when `right` follows it, in ems.
float Kerning(const Glyph& left, const Glyph& right);

/// A glyph as pixels.
struct GlyphPicture {
  /// Small glyphs can stand at this many places within a pixel, which keeps their spacing even.
  static constexpr int kPhases = 4;
  static constexpr float kMaxSmallSize = 48;

  const Glyph* glyph = nullptr;
  float size = 0;  ///< Pixels to the em: a multiple of 1 / `kPhases` when small, otherwise whole.
  int phase = 0;   ///< How many steps of 1 / `kPhases` pixels the glyph stands to the right.

  /// The whole pixels that the picture covers, from the pen.
  Rect Cell() const;
  /// White, with the glyph in the alpha.
  Bitmap Pixels() const;

  bool operator==(const GlyphPicture&) const = default;
};

}  // namespace zorva
