/*
 * Compares what two readers return with the text they were given. Rich text may lose its tags but
 * gain no characters, and its layout has to have finite positions. A stored board is either
 * refused with a reason or holds no more tiles than its text has room for.
 */
#include "fuzz/fuzzer.h"
#include "legacy/wordgame/board_file.h"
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
    // Each character has to be found after the one before it. In "<color=red>ab</color>" the "a"
    // is found at 11, so the search for "b" starts at 12.
    size_t next = 0;
    for (const StyledCharacter& character : styled) {
      const size_t found = written.find(character.code, next);
      EXPECT_NE(found, written.npos) << "a character came from nowhere";
      next = found + 1;
    }
    // Without an opening tag nothing may vanish, so a lone "</color>" counts as plain text.
    if (text.find("<color=") == text.npos) {
      EXPECT_EQ(styled.size(), written.size());
    }

    const TextLayout& layout = LayOutText(text, {.shrinkToFit = true, .richText = true}, {300, 100});
    EXPECT_LE(layout.glyphs.size(), styled.size());
    EXPECT_GT(layout.fontSize, 0);
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_TRUE(std::isfinite(glm::length(glyph.pen)));
    // Counts as accepted only if some tag was taken out, so those are the texts that are mutated
    // further.
    return styled.size() < written.size();
  });
}

TEST_F(TextFuzz, AStoredBoardIsRefusedWithAReasonOrHoldsNoMoreThanWasWritten) {
  const Plan plan{.seeds = {"Pets_0,2,CAT_É,11C11A11T00-\r\n"}, .words = {",", "_", "11A", "00-"}};
  Fuzz(plan, [](std::string_view text) {
    const auto [board, error] = ParseWordBoard(text);
    EXPECT_EQ(board != nullptr, error.empty());
    if (!board) return false;
    EXPECT_GE(board->size, 0);
    // A tile takes at least three bytes, as "11C" does.
    EXPECT_LE(board->wordTiles.size(), text.size() / 3);
    EXPECT_EQ(board->Copy()->wordTiles, board->wordTiles);
    for (const WordBoard::WordTile& tile : board->wordTiles) {
      // A letter has to survive the way to text and back as a single one.
      EXPECT_EQ(TileLetters(LetterAsText(tile.letter)), std::u16string(1, tile.letter));
    }
    return true;
  });
}

}  // namespace
}  // namespace zorva::fuzz
