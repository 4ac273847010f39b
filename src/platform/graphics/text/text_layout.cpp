/*
 * Sets text in a box: `Shape` turns it into letters with glyphs and kerning, `BreakLines` cuts
 * them into lines, and `Place` gives the glyphs their positions. Until `Place`, measures are in
 * ems, so `Compute` can try smaller font sizes on the same letters and only break the lines again.
 * `LayOutText` keeps results in a cache that belongs to the run, and `MeasureText` goes through it
 * too.
 */
#include "platform/graphics/text/text_layout.h"

#include <limits>
#include <span>
#include <unordered_map>

#include "platform/graphics/text/rich_text.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// In ems. A box made to a text's measured width must hold it in spite of rounding.
constexpr float kWidthTolerance = 0.01f;
/// In ems. The blank above and below the ink of a line may stick out of a box.
constexpr float kHeightTolerance = 0.25f;
constexpr float kShrinkStep = 0.95f;
// Shrinking stops at the first step at or below this, so the last size tried is about 0.19 of the
// style's.
constexpr float kSmallestShare = 0.2f;
constexpr size_t kMaxCachedLayouts = 1024;

/// A character with its measures in ems.
struct Letter {
  StyledCharacter character;
  const Glyph* glyph;
  // It is wrong at the start of a line, where the letter before stands on another one, so
  // `FirstLine` and `Place` both skip it there.
  float kerning;  ///< Against the letter before it.

  bool IsSpace() const { return character.code == U' '; }
  bool IsNewline() const { return character.code == U'\n'; }
};

// Points into the letters from `Shape`, which must outlive it.
struct Line {
  std::span<const Letter> letters;
  float width = 0;
  bool endsInsideWord = false;
};

std::vector<Letter> Shape(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters;
  for (StyledCharacter character : style.richText ? ParseRichText(text) : ParsePlainText(text)) {
    if (character.code == U'\t') character.code = U' ';
    // Carriage returns go here, so a Windows line end breaks once.
    if (character.code < U' ' && character.code != U'\n') continue;
    // A newline borrows the space's glyph, as fonts need not have one for it.
    const Glyph& glyph = FindGlyph(std::max(character.code, U' '), style.weight);
    letters.push_back({character, &glyph, letters.empty() ? 0 : Kerning(*letters.back().glyph, glyph)});
  }
  return letters;
}

/// Chinese and Japanese characters and their full-width punctuation, which are written without spaces.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
         (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff);
}

// The order of the tests matters: after a space a break is allowed even before punctuation, while
// a space itself does not start a line after a word.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)、。，．！？：；）」』】》";
  constexpr std::u32string_view kNeverLast = U"(（「『【《";
  if (before == U' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// As much from the start of a paragraph as fits, and at least one letter. Spaces at its end take no room.
Line FirstLine(std::span<const Letter> letters, float maxWidth) {
  Line upToLastBreak;
  float pen = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    // Noted before the overflow test, so that a break right before the letter that overflows still
    // counts.
    if (i > 0 && MayBreakBetween(letters[i - 1].character.code, letter.character.code)) {
      upToLastBreak = {letters.first(i), width};
    }
    pen += (i > 0 ? letter.kerning : 0) + letter.glyph->advance;
    // Spaces move the pen but can't overflow or widen the line. With letters and spaces 1 em wide
    // and a limit of 3, "ab cd" gives "ab " with a width of 2.
    if (letter.IsSpace()) continue;
    if (i > 0 && pen > maxWidth + kWidthTolerance) {
      // Without a break to go back to, the word itself is cut. As `i` is above 0, the line keeps a
      // letter, and `BreakLines` relies on that to come to an end.
      return upToLastBreak.letters.empty() ? Line{letters.first(i), width, true} : upToLastBreak;
    }
    width = pen;
  }
  return {letters, width};
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
  std::vector<Line> lines;
  if (letters.empty()) return lines;
  for (auto start = letters.begin();;) {
    const auto end = std::find_if(start, letters.end(), std::mem_fn(&Letter::IsNewline));
    std::span<const Letter> paragraph(start, end);
    // Runs once for an empty paragraph too, so "a\n\nb" has three lines and a final newline adds a
    // blank one.
    do {
      lines.push_back(FirstLine(paragraph, maxWidth));
      paragraph = paragraph.subspan(lines.back().letters.size());
    } while (!paragraph.empty());
    if (end == letters.end()) return lines;
    start = end + 1;
  }
}

/// In ems.
Vec2 SizeOf(const std::vector<Line>& lines, const TextStyle& style) {
  if (lines.empty()) return Vec2(0);
  // Only the steps between lines are scaled: three lines at a spacing of 1.2 take 1.25 * (1 + 2.4)
  // = 4.25 ems.
  return {std::ranges::max(lines, {}, &Line::width).width,
          kFontLineHeight * (1 + float(lines.size() - 1) * style.lineSpacing)};
}

// A cut word counts as not fitting, so shrinking goes on until long words stay whole or the
// smallest share is reached.
bool Fits(const std::vector<Line>& lines, const TextStyle& style, Vec2 limit) {
  const Vec2 size = SizeOf(lines, style);
  return size.x <= limit.x + kWidthTolerance && size.y <= limit.y + kHeightTolerance &&
         std::ranges::none_of(lines, &Line::endsInsideWord);
}

TextLayout Place(const std::vector<Line>& lines, const TextStyle& style, float fontSize, Vec2 box) {
  const Vec2 size = SizeOf(lines, style) * fontSize;
  // `Start` is the top but y runs up, so the vertical share is turned round: a text 40 high in a
  // box of 100 starts at 60 for `Start` and at 0 for `End`. Where a side is 0 the free room is
  // negative, and centred text straddles the edge.
  const Vec2 shares(LeadingShare(style.horizontal), 1 - LeadingShare(style.vertical));
  TextLayout layout{.fontSize = fontSize, .bounds = {(box - size) * shares, size}};
  float baseline = layout.bounds.Max().y - kFontAscent * fontSize;
  for (const Line& line : lines) {
    float pen = (box.x - line.width * fontSize) * shares.x;
    for (const Letter& letter : line.letters) {
      if (&letter != &line.letters.front()) pen += letter.kerning * fontSize;
      if (!letter.IsSpace()) layout.glyphs.push_back({letter.glyph, {pen, baseline}, letter.character.color});
      pen += letter.glyph->advance * fontSize;
    }
    baseline -= kFontLineHeight * style.lineSpacing * fontSize;
  }
  return layout;
}

TextLayout Compute(std::string_view text, const TextStyle& style, Vec2 box) {
  // Zero, infinite and NaN sizes end here with an empty layout, before anything is divided by the
  // size.
  if (!std::isnormal(style.size) || style.size < 0) return {};
  const std::vector<Letter> letters = Shape(text, style);
  const Vec2 limit(box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit);
  for (float share = 1;; share *= kShrinkStep) {
    const float fontSize = style.size * share;
    const std::vector<Line> lines = BreakLines(letters, style.wrap ? limit.x / fontSize : kNoLimit);
    if (!style.shrinkToFit || share <= kSmallestShare || Fits(lines, style, limit / fontSize)) {
      return Place(lines, style, fontSize, box);
    }
  }
}

// Keeps the whole key, because different texts can share a hash.
struct CachedLayout {
  std::string text;
  TextStyle style;
  Vec2 box;
  TextLayout layout;
};

/// By the hash of the text.
struct LayoutCache : std::unordered_multimap<size_t, CachedLayout> {};

}  // namespace

const TextLayout& LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
  auto& cache = RunState<LayoutCache>();
  const size_t hash = std::hash<std::string_view>()(text);
  for (auto [entry, end] = cache.equal_range(hash); entry != end; ++entry) {
    const CachedLayout& cached = entry->second;
    if (cached.box == boxSize && cached.style == style && cached.text == text) return cached.layout;
  }
  // A full cache is emptied at once, which is what ends the life of layouts handed out earlier.
  if (cache.size() >= kMaxCachedLayouts) cache.clear();
  CachedLayout made{std::string(text), style, boxSize, Compute(text, style, boxSize)};
  return cache.emplace(hash, std::move(made))->second.layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  return LayOutText(text, style, {maxWidth, 0}).bounds.size;
}

}  // namespace zorva
