/*
 * Checks three readers: of level files, of the list of levels, and of save records. Level files
 * are first only parsed, and the shape of each block is checked; then they are also played for a
 * few frames. Lists and records go through a GameManager that is spawned on the fixture's own
 * folder, so the names and marks it reports can come only from the input.
 */
#include <set>

#include "foundation/game_manager.h"
#include "fuzz/fuzzer.h"
#include "platform/files.h"
#include "platform/store.h"
#include "platform/text_util.h"
#include "support/tower_test.h"
#include "tower/level/level_file.h"

namespace zorva::fuzz {
namespace {

const Plan kLevels{
    .seeds = {"# Planks\nsky: dusk\npalette: #ffc857 #7c83f0cc\n\nABBBBA\nAAAAAA\n\nAA..BB\nCCCCCC\n",
              "palette: #ffffff\ncolouring: per-block random-start\nbands: 2\nglow: #ffffff20\n"
              "recolour: #101010 #f0f0f0\nsky-tints: #ffffff #ccccff\nlights: #ffffff40\n\n"
              "AAAAAAA\nA.bbb.A\nAAAAAAA\n\nA.A\n.A.\nBBB\nseparators:\nCCCC\n",
              "palette: #ff0000 #00ff00\r\nsky-tint: #808080\r\n\r\nAB\r\nBA\r\nCC\r\n"},
    .words = {"A", "B", "z", ".", "\n\n", "\nAAAAAA", "\nA.A.A.A", ":", "#", "#00000000", "random",
              "per-piece", "\ncolouring: random\n", "\nbands: 1\n", "\nseparators:\n"},
};

// Only a LevelFileError counts as a refusal. Any other exception goes on to Fuzz, where it fails
// the test.
std::optional<LevelData> Parsed(std::string_view text) {
  try {
    return ParseLevel(text, "fuzzed");
  } catch (const LevelFileError& error) {
    // The message has to begin with the name that was passed to ParseLevel, so that a reader of
    // the error knows which file is meant.
    EXPECT_THAT(error.what(), testing::StartsWith("fuzzed:"));
    return std::nullopt;
  }
}

// A cell is stored relative to its piece's corner, so it has to lie within the piece, and the sum
// of the two within the block. Clamping leaves a value alone only if it is in range: with a piece
// size of (3, 2) the offset (2, 1) passes, while (3, 1) becomes (2, 1) and fails.
void ExpectSound(const BlockLayout& block) {
  EXPECT_LE(block.size.x, kMaxBlockColumns);
  EXPECT_FALSE(block.pieces.empty());
  std::set<std::pair<int, int>> taken;
  for (const PieceShape& piece : block.pieces) {
    EXPECT_LE(piece.size.y, kMaxPieceRows);
    for (const Vec2i offset : piece.cells) {
      const Vec2i cell = piece.corner + offset;
      EXPECT_EQ(offset, glm::clamp(offset, Vec2i(0), piece.size - 1));
      EXPECT_EQ(cell, glm::clamp(cell, Vec2i(0), block.size - 1));
      // The second member is false when the set already holds the cell.
      EXPECT_TRUE(taken.emplace(cell.x, cell.y).second) << "two pieces share a cell";
    }
  }
}

using LevelFuzz = TowerTest;

TEST_F(LevelFuzz, AFileIsRefusedByNameOrGivesPiecesThatFitTheirBlocks) {
  Fuzz(kLevels, [](std::string_view text) {
    const std::optional<LevelData> level = Parsed(text);
    if (!level) return false;
    EXPECT_FALSE(level->colors.empty() || level->blocks.empty());
    std::ranges::for_each(level->blocks, ExpectSound);
    std::ranges::for_each(level->separatorBlocks, ExpectSound);
    return true;
  });
}

TEST_F(LevelFuzz, WhateverIsAcceptedCanBeBuiltAndTapped) {
  constexpr size_t kLongestText = 1000;
  Plan plan = kLevels;
  plan.inputs = 300;
  Fuzz(plan, [&](std::string_view text) {
    // The cut comes before parsing, so a longer mutant is judged by its first 1000 bytes alone.
    std::optional<LevelData> level = Parsed(text.substr(0, kLongestText));
    if (!level) return false;
    // Whether the sky exists is checked when a file is loaded.
    level->backgroundImage.clear();
    Play(std::move(*level));
    Frames(2);
    // The two frames may have left no piece to tap, and front() needs at least one.
    if (const auto pieces = LevelPlayer::Pieces(); !pieces.empty()) Player().Tap(*pieces.front());
    Frames(10);
    // A NaN or an infinity in any coordinate carries over into the length, so one check covers
    // them all.
    EXPECT_TRUE(std::isfinite(glm::length(LevelPlayer::Zorva().Position())));
    return true;
  });
}

/// The game state alone, on an assets folder that holds nothing but a list of levels.
class CatalogueFuzz : public SceneTest {
 protected:
  CatalogueFuzz() { Resources::SetFolder(dataFolder.Path()); }

  // Replaces the manager, so that nothing of the last list lives on. The list is written before
  // the new manager is spawned. The reference holds until the next call, which destroys its
  // object.
  GameManager& Catalogue(std::string_view list) {
    EXPECT_TRUE(WriteFile(dataFolder.Path() / "list.txt", list));
    if (GameManager::instance) DestroyNow(GameManager::instance->Object());
    Frames(1);
    return Spawn<GameManager>(
        [](GameManager& game) { game.categoryInfos = {{.name = "STAGE1", .levelNamesFile = "list.txt"}}; });
  }

  // The indices come in the order of the level list, so two results can be compared directly.
  static std::vector<int> Completed(const GameManager& game) {
    std::vector<int> indices;
    for (const Level& level : game.levels.at("STAGE1")) {
      if (level.completed) indices.push_back(level.index);
    }
    return indices;
  }
};

TEST_F(CatalogueFuzz, AListGivesNumberedLevelsWhoseNamesStayInsideTheAssets) {
  const Plan plan{.seeds = {"1:stage1/first#\n2:stage1/second#\r\nthird#"},
                  .words = {"#", ":", "/", "..", "/etc/passwd", "../../../../etc/passwd", "list.txt"},
                  .inputs = 500};
  Fuzz(plan, [&](std::string_view list) {
    const GameManager& game = Catalogue(list);
    int count = 0;
    // Starting from -1 gives the first level, and each index then leads to the next one. The
    // numbers have to run 1, 2, 3 without a gap.
    for (auto level = game.GetNextLevel("STAGE1", -1); level;
         level = game.GetNextLevel("STAGE1", level->index)) {
      EXPECT_EQ(level->Number(), ++count);
      EXPECT_NE(level->resourceName, "");
      // No name may load as a level, not even that of the list itself, which is the one file
      // written here.
      EXPECT_EQ(LoadLevel(level->resourceName), nullptr);
      // Canonical paths have their ".." and symbolic links resolved. Without that, a path that
      // climbs out of the folder would still begin with the folder's name.
      if (const auto file = Resources::Find(level->resourceName)) {
        EXPECT_THAT(std::filesystem::canonical(*file).string(),
                    testing::StartsWith(std::filesystem::canonical(dataFolder.Path()).string()));
      }
    }
    EXPECT_EQ(count, game.GetNumberOfLevels("STAGE1"));
    return count > 0;
  });
}

TEST_F(CatalogueFuzz, WhatASaveRecordMarksIsSavedAndLoadedAgain) {
  const Plan plan{
      .seeds = {R"({"completedLevels":["STAGE1;0","STAGE1;2"],"other":{"a":[1,null]}})"},
      .words = {"[", "]", "{\"a\":", "null", ";", "\"STAGE1;1\",", "STAGE1", "\\u0000", "\\ud800"}};
  GameManager& game = Catalogue("a#b#c");
  // Clears the marks first, so that what is completed afterwards comes from the record and not
  // from an earlier input.
  const auto load = [&] {
    for (Level& level : game.levels.at("STAGE1")) level.completed = false;
    return game.LoadSave();
  };
  Fuzz(plan, [&](std::string_view record) {
    Store::SetString("savedData", record);
    const bool accepted = load();
    const std::vector<int> completed = Completed(game);
    game.Save();
    // A refused record is saved over as well, so this second load has to succeed either way. If
    // the first load marked 0 and 2, the saved record has to bring back just these.
    EXPECT_TRUE(load());
    EXPECT_EQ(Completed(game), completed);
    return accepted;
  });
}

}  // namespace
}  // namespace zorva::fuzz
