/*
 * Checks how the text of a level becomes level data: palette and options, cells joined into
 * pieces, colours handed to the pieces. Three tests parse good text and compare the result. The
 * last runs through faulty texts and looks for the position and the wording in the error thrown.
 */
#include "tower/level/level_file.h"

#include <gmock/gmock.h>

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelFile, ReadsFieldsBlocksAndSeparators) {
  // A comment between two rows leaves the block whole, while an empty line ends it, so AAB and A.B
  // make one block of 3 by 2.
  const LevelData level = ParseLevel(
      "# a comment\r\n"
      "palette: #ff0000   #00ff0080\r\n"
      "colouring: per-block random-start\n"
      "bands: 2\n"
      "recolour: #000000 #ffffff\n"
      "sky: night\n"
      "sky-tint: #0000ff\n"
      "AAB\n"
      "# not the end of a block\n"
      "A.B\n"
      "\n\n"
      "CC\n"
      "separators:\n"
      "DDDD",
      "a.level");

  EXPECT_THAT(level.colors, ElementsAre(Color32{255, 0, 0, 255}, Color32{0, 255, 0, 128}));
  EXPECT_TRUE(level.shouldUsePerBlockColor && level.shouldRandomizeStartColor && level.shouldRecolor);
  EXPECT_FALSE(level.shouldRandomizeColors);
  EXPECT_EQ(level.colorDistance, 2);
  EXPECT_EQ(level.backgroundImage, "art/skies/night.svg");
  EXPECT_EQ(level.backgroundTint, kBlue);
  ASSERT_EQ(level.blocks.size(), 2u);
  EXPECT_EQ(level.blocks[0].size, Vec2i(3, 2));
  ASSERT_EQ(level.separatorBlocks.size(), 1u);
  EXPECT_EQ(level.separatorBlocks[0].size, Vec2i(4, 1));
}

TEST(LevelFile, CellsOfOneLetterAreOnePieceOnlyWhereTheirSidesTouch) {
  const BlockLayout block = ParseLevel("palette: #ffffff\n.A.A\nAAB.\n..AB", "a.level").blocks.at(0);

  // A row by row scan sets the order. The A in the last row meets the big A only at a corner, so
  // it counts as a piece of its own.
  std::string pieces;
  for (const PieceShape& piece : block.pieces)
    pieces += fmt::format("{}{} ", piece.letter, piece.cells.size());
  EXPECT_EQ(pieces, "A3 A1 B1 A1 B1 ");
  EXPECT_THAT(block.pieces[0].cells, ElementsAre(Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)));
  // The piece spans columns 0 and 1 and rows 0 and 1 of a block four wide, so its centre is one
  // cell left of the middle and one cell below the top edge.
  EXPECT_EQ(block.CenterOf(block.pieces[0]), Vec2(-kCellSize, -kCellSize));
}

TEST(LevelFile, ColoursByLetterInEitherCaseAndRoundThePalette) {
  const LevelData level = ParseLevel("palette: #ff0000 #0000ff\ncolouring: by-letter\nBbA\n\nCCb", "a.level");

  // B and b are separate pieces of one colour; C, the third letter, starts the palette of two
  // again and is red like A.
  constexpr Color32 kFirst{255, 0, 0, 255}, kSecond{0, 0, 255, 255};
  EXPECT_THAT(level.colors, ElementsAre(kSecond, kSecond, kFirst, kFirst, kSecond));
}

TEST(LevelFile, NamesTheFileTheLineAndTheFault) {
  std::string tallPiece = "\n";
  for (int row = 0; row <= kMaxPieceRows; ++row) tallPiece += "A\n";
  const std::pair<std::string, std::string> cases[] = {
      {"", "a.level: the level has no blocks"},
      {"AA", "a.level: the level has no palette"},
      {"palette:", "a.level:1: expected at least one colour"},
      {"palette: red", "a.level:1: \"red\" is no colour"},
      {"palette: #12345g", "a.level:1: \"#12345g\" is no colour"},
      {"sky: a\nsky: b", "a.level:2: \"sky\" is given twice"},
      {"sky: a b", "a.level:1: expected one value, found 2"},
      {"\nweather: fine", "a.level:2: there is no field \"weather\""},
      {"colouring: plaid", "a.level:1: \"plaid\" is no colouring"},
      {"bands: 0", "a.level:1: \"bands\" takes a whole number above 0"},
      {"recolour: #ffffff", "a.level:1: \"recolour\" takes a fill colour and an outline colour"},
      {"AAA\nAA", "a.level:2: the row is 2 cells wide, but its block is 3"},
      {"AAAAAAAA", "a.level:1: the row is 8 cells wide; the most is 7"},
      {"AA A", "a.level:1: column 3 holds neither a letter nor a '.'"},
      {"AA\n\n..\n..", "a.level:3: the block has no pieces"},
      {tallPiece, "a.level:2: piece A is 13 rows tall"},
  };
  for (const auto& faulty : cases) {
    EXPECT_THAT([&] { ParseLevel(faulty.first, "a.level"); },
                ThrowsMessage<LevelFileError>(HasSubstr(faulty.second)));
  }
}

}  // namespace
}  // namespace zorva
