/*
 * Proves that levels can be won, by playing them in the running game. A Trial is begun on a
 * catalogued level or on rows of letters written in the test, and then either watched at rest or
 * given a recorded run. Both checks answer with a complaint, or with nullopt when all is well. The
 * catalogue's proof is split into shares, while the remaining tests try the checks themselves on
 * small towers.
 */
#include "solver/catalogue.h"
#include "solver/ledger.h"
#include "solver/players.h"
#include "support/game_test.h"
#include "tower/level/level_file.h"

namespace zorva::solver {
namespace {

using testing::HasSubstr;
using testing::Optional;

class ProofTest : public GameTest {
 protected:
  ProofTest() { Start(); }

  Trial Begin(const Level& level) { return {*game, *driver, level}; }
  // Adds a palette of one colour, so a test gives nothing but the rows. The level counts as one of
  // STAGE1 and owns its parsed data instead of naming a file.
  Trial Begin(std::string_view rows) {
    const LevelData data = ParseLevel(fmt::format("palette: #ffffff\n{}", rows), "inline");
    return Begin({.category = "STAGE1", .levelData = std::make_shared<const LevelData>(data)});
  }
};

/// The levels are dealt out over this many tests, for CTest to run side by side.
constexpr size_t kShares = 20;

class EveryLevel : public ProofTest, public testing::WithParamInterface<size_t> {};

// Each run was recorded in a fresh game without ads. Here it follows other levels, under the banner.
TEST_P(EveryLevel, StandsStillAndIsWonByItsRecordedRun) {
  const Ledger solutions = Ledger::Solutions();
  const std::vector<Level> levels = Catalogue(*game);
  // With fewer levels than shares, some shares would pass without having tried anything.
  ASSERT_GE(levels.size(), kShares);
  // Share 3 takes levels 3, 23, 43 and so on; together the twenty shares cover each level exactly
  // once.
  for (size_t i = GetParam(); i < levels.size(); i += kShares) {
    const Level& level = levels[i];
    SCOPED_TRACE(level.resourceName + ": see `zorva-solver solve`");
    EXPECT_EQ(Begin(level).WatchAtRest(), std::nullopt);

    const std::optional<Recording> run = Recording::Parse(solutions.Of(level));
    // Replayed in a trial of its own, not in the one just watched.
    EXPECT_EQ(run ? Begin(level).Replay(*run) : "it has no recorded run", std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryLevel, testing::Range<size_t>(0, kShares));

TEST_F(ProofTest, TheFirstFiveLevelsForgiveACarelessPlayer) {
  const std::vector<Level> levels = Catalogue(*game);
  for (const Level& level : std::span(levels).first(5)) {
    for (uint64_t seed = 0; seed < 3; ++seed) {
      Trial trial = Begin(level);
      PlayCarelessly(trial, seed);
      EXPECT_TRUE(Trial::IsWon()) << level.resourceName << " after " << trial.Recorded().Text();
    }
  }
}

TEST_F(ProofTest, ARunProvesNothingUnlessItWinsByTapsThatAPersonCouldMake) {
  constexpr std::string_view kTower =
      "AAAAAA\nC....B\nC....B\nC....B\nC....B\nDDDDDD\nDDDDDD\nDDDDDD\nDDDDDD";
  const auto replay = [&](std::string_view run) { return Begin(kTower).Replay(*Recording::Parse(run)); };

  // The number after the colon is the piece. The tower has four, 0 to 3, so 4 is out of reach from
  // the start and 0 is once it has been tapped.
  EXPECT_EQ(replay("15:0 90:3"), std::nullopt);
  EXPECT_THAT(replay("15:2"), Optional(HasSubstr("lost")));
  EXPECT_THAT(replay("15:0 20:1"), Optional(HasSubstr("too quick")));
  EXPECT_THAT(replay("15:0 30:0"), Optional(HasSubstr("no tap reaches piece 0")));
  EXPECT_THAT(replay("15:4"), Optional(HasSubstr("no tap reaches piece 4")));
}

TEST_F(ProofTest, ALoosePieceIsFoundEvenFarBelowTheView) {
  std::string planks;
  // Each plank is followed by an empty row, which puts the last two rows forty rows down.
  for (int row = 0; row < 20; ++row) planks += "AAAAA\n\n";

  EXPECT_EQ(Begin(planks + "BBBBB\nBBBBB").WatchAtRest(), std::nullopt);
  EXPECT_THAT(Begin(planks + "BB.L.BB\nBB...BB").WatchAtRest(), Optional(HasSubstr("PieceL")));
}

}  // namespace
}  // namespace zorva::solver
