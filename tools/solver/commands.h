#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "solver/difficulty.h"
#include "solver/trial.h"

namespace zorva::solver {

struct Options {
  size_t jobs = 1;
  /// The levels to work on, by name or for `Rate` by file. Without any, a command takes those that need it.
  std::vector<std::string> levels;
  /// Every level, whether it needs it or not.
  bool all = false;
  int carelessPlays = 50;
  int carefulPlays = 5;
};

/// The solver's commands, on a game that keeps nothing and talks to nobody. Each says whether all went well.
class Commands {
 public:
  explicit Commands(Options options);

  /// Records a winning run for every level whose run is missing or no longer wins.
  bool Solve();
  /// Measures the levels that have no difficulty yet, and draws the curve.
  bool Measure();
  /// Prints the difficulty of level files, or why they don't stand.
  bool Rate();
  /// Draws each stage's towers side by side.
  bool DrawSheets();

 private:
  /// Does `work` on each level, side by side in copies of the game, and shows the progress. An answer that is
  /// no complaint goes to `take`, which says what to show for it.
  bool ForEach(std::span<const Level> levels, const std::function<std::string(const Level&, Trial&)>& work,
               const std::function<std::string(const Level&, std::string)>& take);
  bool IsAskedFor(const Level& level) const;
  std::string MeasureDifficulty(Trial& trial) const;

  Options options_;
  Game game_;
  Driver driver_;
  std::vector<Level> catalogue_;
};

}  // namespace zorva::solver
