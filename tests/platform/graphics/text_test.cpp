/*
 * Checks text in three stages: tags are parsed into coloured characters, characters are laid out
 * into placed glyphs, and glyphs are drawn. LinesOf turns a layout into a string that shows its
 * line breaks, Described does the same for parsed tags, and InkOf measures what was really drawn.
 * Layout is measured in units, which the fixture's camera shows at 10 pixels each.
 */
#include "pixel_test.h"
#include "platform/graphics/text/rich_text.h"
#include "platform/graphics/text/text_layout.h"
#include "platform/random.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

using TextTest = PixelTest;

/// The characters that show, with a bar where a new line begins.
std::string LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
  std::u32string lines;
  const auto& glyphs = LayOutText(text, style, box).glyphs;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // A new line is recognised by a change in pen height. Spaces and line breaks have no glyph, so
    // they are absent from the result.
    if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) lines += U'|';
    lines += glyphs[i].glyph->code;
  }
  return EncodeUtf8(lines);
}

/// The pixels that are more than half lit.
Rect InkOf(const Bitmap& screen) {
  // The corners start reversed, so the first lit pixel sets both. If nothing is lit the size comes
  // out negative.
  Vec2i min = screen.size;
  Vec2i end(0);
  for (int y = 0; y < screen.size.y; ++y) {
    for (int x = 0; x < screen.size.x; ++x) {
      // Only green is read, so white and green text count as ink and red text does not.
      if (screen.At(x, y).g < 128) continue;
      min = glm::min(min, Vec2i(x, y));
      // One is added because the end lies just past the last lit pixel.
      end = glm::max(end, Vec2i(x, y) + 1);
    }
  }
  return {min, end - min};
}

TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"one two three", "onetwo|three"}, {"a\r\nb", "a|b"},
      {"well-known", "well-|known"},     {"mmmmmmm", "mmmm|mmm"},
      {"点击方块移除", "点击方块|移除"}, {"点击方块。好", "点击方|块。好"},
  };
  // A box of 42 holds four Chinese characters of size 10. The full stop may not begin a line, so
  // it takes the character before it along. A word without a place to break is cut where the box
  // ends.
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text, {.size = 10}, {42, 0}), lines);
  EXPECT_EQ(LinesOf("one two three", {.size = 10, .wrap = false}, {42, 0}), "onetwothree");
}

TEST_F(TextTest, MeasuresWithKerningAndWeight) {
  const auto width = [](std::string_view text, TextStyle style = {}) { return MeasureText(text, style).x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
  EXPECT_LT(width("Tower", {.weight = FontWeight::Light}), width("Tower"));
  EXPECT_EQ(MeasureText("", {}), Vec2(0));
  // Wrapping at the text's own width must not break it through rounding.
  EXPECT_EQ(MeasureText("Next level", {}, width("Next level")), MeasureText("Next level", {}));
  // The empty line in the middle takes its full height.
  EXPECT_FLOAT_EQ(MeasureText("a\n\nb", {}).y, 3 * MeasureText("a", {}).y);
}

TEST_F(TextTest, ShrinksRatherThanBreakAWordOrLeaveItsBox) {
  const TextStyle style{.size = 40, .shrinkToFit = true};
  // At size 40 the word would not fit into 100, and it has to get smaller instead of being cut.
  EXPECT_EQ(LinesOf("Congratulations", style, {100, 500}), "Congratulations");
  EXPECT_LT(LayOutText("many short words that need lines", style, {100, 60}).bounds.size.y, 65);
  // Text that already fits keeps its size.
  EXPECT_EQ(LayOutText("Ok", style, {100, 60}).fontSize, 40);
}

TEST_F(TextTest, InkLiesWhereTheFontSaysAtEverySizeAndInBothFonts) {
  auto& mesh = Spawn<TextMesh>();
  for (const char* text : {"j", "É", "★", "塔"}) {
    for (const float size : {2.4f, 4.0f, 12.0f}) {
      mesh.text = text;
      mesh.style.size = size;
      const PlacedGlyph placed = LayOutText(text, mesh.style, Vec2(0)).glyphs.at(0);
      EXPECT_EQ(EncodeUtf8({&placed.glyph->code, 1}), text);
      // Glyph bounds are for size 1, so they are scaled and added to the pen. Ten pixels to a unit
      // and the origin at pixel 100 then give the screen position.
      const Vec2 center = (placed.pen + placed.glyph->bounds.Center() * size) * 10.0f + 100.0f;
      const Rect ink = InkOf(Screen());
      EXPECT_LT(glm::distance(ink.Center(), center), 1.5f) << text << size;
      EXPECT_NEAR(ink.size.y, placed.glyph->bounds.size.y * size * 10, 2.5f) << text << size;
    }
  }
}

TEST_F(TextTest, AlignsToItsOriginAndTakesColoursFromTags) {
  auto& mesh = Spawn<TextMesh>();
  mesh.text = "<color=#00ff00>HH</color>HH";
  mesh.color = kRed;
  mesh.style = {.size = 3, .horizontal = Align::End, .vertical = Align::Start, .richText = true};
  const Rect green = InkOf(Screen());
  // InkOf sees just the green pair. The text ends at the origin, so the red pair fills the last
  // stretch before pixel 100 and the green one ends a pair's width earlier.
  EXPECT_NEAR(green.Max().x, 100 - MeasureText("HH", {.size = 30}).x, 4);
  EXPECT_NEAR(green.Max().y, 92, 3);
}

/// Each character, followed by its red channel in hexadecimal when a tag colours it.
std::string Described(std::string_view text) {
  std::string described;
  for (const auto& [code, color] : ParseRichText(text)) {
    described += EncodeUtf8({&code, 1}) + (color ? fmt::format("({:02x})", color->r) : "");
  }
  return described;
}

TEST(RichText, ReadsColourTagsAndLeavesTheRest) {
  // A closing tag returns to the enclosing colour: c goes back to red 10, and d has none.
  EXPECT_EQ(Described("a<color=#102030>b<color=red>é</color>c</color>d"), "ab(10)é(ff)c(10)d");
  EXPECT_EQ(Described("<<color=\"#a00\">a<color=#11223344>b"), "<a(aa)b(11)");
  for (const char* text : {"a < b > c", "</color>", "<color=", "<color=>", "<color=#>", "<color=#12345>",
                           "<color=#gggggg>", "<color=#-12>", "<color=\">", "<color=mauve>", "<b>a</b>"}) {
    // Tags that are malformed or unknown come out as plain characters without a colour.
    EXPECT_EQ(Described(text), text);
  }
}

TEST_F(TextTest, AnyBytesCanBeDrawn) {
  const std::vector<std::string> scraps{"<color=", "#fff",   "red",    ">",    "</color>", "<",
                                        "\"",      " ",      "\n",     "\xff", "\xe5\xa1", "塔",
                                        "😀",       "\u0301", "\u200b", {'\0'}};
  auto& mesh = Spawn<TextMesh>();
  mesh.style = {.size = 1, .shrinkToFit = true, .richText = true};
  Rendering::DrawOffscreen(true);
  for (int round = 0; round < 100; ++round) {
    mesh.text = "x";
    // The scraps join into whole, broken and nested tags, and include cut off UTF-8, a combining
    // mark and a zero byte.
    for (int i = 0; i < 20; ++i) mesh.text += Random::Pick(scraps);
    mesh.width = Random::Range(0.0f, 5.0f);
    Frames(1);
  }
  EXPECT_EQ(Rendering::Statistics().drawnFrames, 100);
}

}  // namespace
}  // namespace zorva
