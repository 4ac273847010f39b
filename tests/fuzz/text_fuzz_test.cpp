#include "fuzz/fuzzer.h"
#include "platform/graphics/text/rich_text.h"
#include "platform/graphics/text/text_layout.h"
#include "platform/text_util.h"
#include "support/scene_test.h"

namespace zorva::fuzz {
namespace {

using TextFuzz = SceneTest;

TEST_F(TextFuzz, RichTextLosesNothingButTagsAndIsSetAtRealPlaces) {
  const Plan plan{
      .seeds = {"RANK: <color=#FFD800FF>12</color> of <color=\"red\">a <color=#0f0>b</color></color>",
                "<color=blue>Two words\nand 汉字 ★"},
      .words = {"<color=", "</color>", "<color=red>", "<", ">", "#", "\"", "fff", "WWWWWWWW"},
      .inputs = 1000};
  Fuzz(plan, [](std::string_view text) {
    const std::vector<StyledCharacter> styled = ParseRichText(text);
    const std::u32string written = DecodeUtf8(text);
    size_t next = 0;
    for (const StyledCharacter& character : styled) {
      const size_t found = written.find(character.code, next);
      EXPECT_NE(found, written.npos) << "a character came from nowhere";
      next = found + 1;
    }
    if (text.find("<color=") == text.npos) {
      EXPECT_EQ(styled.size(), written.size());
    }

    const TextLayout& layout = LayOutText(text, {.shrinkToFit = true, .richText = true}, {300, 100});
    EXPECT_LE(layout.glyphs.size(), styled.size());
    EXPECT_GT(layout.fontSize, 0);
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_TRUE(std::isfinite(glm::length(glyph.pen)));
    return styled.size() < written.size();
  });
}

}  // namespace
}  // namespace zorva::fuzz
