/*
 * Holds the catalogue and the level files on disk to each other, in both directions. Each
 * catalogued level must load, differ in shape from those before it and have a difficulty that
 * parses; its name then goes into a set. The walk over the levels folder afterwards accepts only
 * files whose names are in that set, so it has to follow the first loop.
 */
#include "solver/catalogue.h"

#include <set>

#include "foundation/game_manager.h"
#include "platform/files.h"
#include "solver/difficulty.h"
#include "solver/ledger.h"
#include "support/game_test.h"
#include "tower/level/level_file.h"

namespace zorva::solver {
namespace {

/// Where each piece's cells lie, whatever its letter and colour.
std::string ShapeOf(const LevelData& level) {
  std::string shape;
  for (const BlockLayout& block : level.blocks) {
    for (const PieceShape& piece : block.pieces) {
      for (const Vec2i cell : piece.cells) {
        shape += fmt::format("{},{} ", piece.corner.x + cell.x, piece.corner.y + cell.y);
      }
      shape += ';';
    }
  }
  return shape;
}

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, ListsEveryLevelFileOnceAndNoTwoAreAlike) {
  Start();
  const Ledger difficulties = Ledger::Difficulties();
  std::set<std::string> shapes;
  // Seeded by hand, so that levels/endless.level passes the walk below though the catalogue need
  // not list it.
  std::set<std::filesystem::path> listed{"endless"};
  for (const Level& level : Catalogue(*game)) {
    SCOPED_TRACE(level.resourceName);
    const auto data = LoadLevel(level.resourceName);
    ASSERT_TRUE(data);
    EXPECT_TRUE(shapes.insert(ShapeOf(*data)).second) << "repeats an earlier tower";
    EXPECT_TRUE(Difficulty::Parse(difficulties.Of(level))) << "see `zorva-solver measure`";
    listed.insert(level.resourceName);
  }

  const std::filesystem::path folder = Resources::Folder() / "levels";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".level") continue;
    // Brings a path into the form of a resource name: relative to the folder and without its
    // extension.
    EXPECT_TRUE(listed.contains(file.path().lexically_relative(folder).replace_extension()))
        << "no stage lists " << file.path();
  }
  for (const char* stage : {"STAGE1", "STAGE2", "STAGE3"}) {
    EXPECT_GE(GameManager::instance->GetNumberOfLevels(stage), 60) << stage;
  }
}

}  // namespace
}  // namespace zorva::solver
