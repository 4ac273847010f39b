// What single frames cost, with and without drawing.

#include <numeric>

#include "figures/figures.h"
#include "figures/measuring.h"
#include "figures/timed_game.h"
#include "foundation/game_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/graphics/rendering.h"
#include "platform/physics2d.h"
#include "screens/scene_names.h"
#include "solver/catalogue.h"
#include "solver/ledger.h"
#include "solver/trial.h"

namespace zorva::figures {
namespace {

// Odd, so that MiddleOf finds as many visits below the chosen one as above it.
constexpr int kRuns = 5;
constexpr std::array kStages{"STAGE1", "STAGE2", "STAGE3"};

/// A level, started and ready for its recorded winning run.
class RecordedWin {
 public:
  RecordedWin(TimedGame& run, const Level& level) : level_(level), trial_(run.game, run.driver, level) {}

  // Replays the level's recorded run and ends the measuring if the replay reports a fault. A level
  // without a recording takes the same way out, so no level is silently left out of a figure.
  void Play() {
    static const solver::Ledger solutions = solver::Ledger::Solutions();
    const auto recording = solver::Recording::Parse(solutions.Of(level_));
    const solver::Fault fault = recording ? trial_.Replay(*recording) : "there is no recorded run";
    Require(!fault, fmt::format("in {} {}", level_.resourceName, fault.value_or("")));
  }

 private:
  Level level_;
  solver::Trial trial_;
};

/// For each level, the seconds of all its frames and those of them inside Box2D.
std::vector<Ratio> FramesBesideSolver() {
  TimedGame run;
  std::vector<Ratio> levels;
  for (const Level& level : solver::Catalogue(run.game)) {
    RecordedWin win(run, level);
    // SolverTime is a running total, so a level's share is the difference across its run. It is
    // read after the level has been started, which keeps the start out of both numbers.
    const auto solverBefore = Physics2D::SolverTime();
    const std::vector<double> times = run.FrameTimes([&] { win.Play(); });
    levels.push_back({std::reduce(times.begin(), times.end()),
                      std::chrono::duration<double>(Physics2D::SolverTime() - solverBefore).count()});
  }
  return levels;
}

struct FrameCosts {
  Ratio total;
  int levels = 0;
  int levelsAboveGoal = 0;
};

// Plays every recorded win and samples the draw calls, since drawing each frame of every level
// isn't needed to find the most.
int MostDrawCalls() {
  TimedGame run;
  int most = 0;
  for (const Level& level : solver::Catalogue(run.game)) {
    RecordedWin win(run, level);
    int frame = 0;
    // The counter is read before drawing is switched for the next frame. Drawing goes on after
    // frame 0 and off after frame 1, then on again after frame 60, so one frame in sixty is drawn.
    run.driver.afterFrame = [&](auto) {
      constexpr int kFramesPerSample = 60;
      most = std::max(most, Rendering::Statistics().drawCalls);
      Rendering::DrawOffscreen(frame++ % kFramesPerSample == 0);
    };
    win.Play();
    // The hook refers to `frame`, which ends with this pass of the loop, so it must not outlast
    // it.
    run.driver.afterFrame = nullptr;
  }
  return most;
}

/// In seconds.
struct DrawnFrames {
  double slowestOfPageTurn = 0;
  double slowestOfLoad = 0;
  double slowestOfRetry = 0;
  double medianOfPlay = 0;
};

// Wins the level and gives the median over the frames that really drew. It expects the caller to
// have switched drawing on, since without a drawn frame Median has no values and ends the
// measuring.
double MedianDrawnFrame(TimedGame& run, const Level& level) {
  RecordedWin win(run, level);
  std::vector<double> times;
  int drawnFrames = Rendering::Statistics().drawnFrames;
  run.driver.afterFrame = [&](std::chrono::duration<double> took) {
    // A frame counts when it has raised the total of drawn frames: from 40 to 41 its time is kept,
    // from 41 to 41 it is dropped.
    const int before = std::exchange(drawnFrames, Rendering::Statistics().drawnFrames);
    if (drawnFrames > before) times.push_back(took.count());
  };
  win.Play();
  run.driver.afterFrame = nullptr;
  return Median(times);
}

/// Turns the pages of a stage's grid up to its last level, and loads, retries and wins that.
DrawnFrames VisitStage(const std::string& stage) {
  constexpr float kTurnSeconds = 1;
  TimedGame run(kLevelSelectScene);
  const Level level = GameManager::instance->levels.at(stage).back();
  const std::string tile = fmt::format("Level{}", level.Number());
  ZorvGameLevelManager::SetUnlocked(stage, level.Number());
  const auto tapAndWait = [&](std::string_view button) {
    run.Tap(button);
    run.driver.Wait(kTurnSeconds);
  };
  // `play` must run at least one frame, because the maximum of an empty range is undefined.
  const auto slowest = [&](const std::function<void()>& play) {
    return std::ranges::max(run.FrameTimes(play));
  };

  Rendering::DrawOffscreen(true);
  tapAndWait(stage);
  DrawnFrames frames;
  frames.slowestOfPageTurn = slowest([&] {
    // Turns at least one page before looking for the tile, so there are always frames to take the
    // slowest of.
    do tapAndWait("NextPageButton");
    while (!Driver::Reachable(tile));
  });
  frames.slowestOfLoad = slowest([&] {
    run.Tap(tile);
    run.AwaitLevel();
  });
  frames.slowestOfRetry = slowest([&] { Require(run.player.Retry(), "the level can't be retried"); });
  // Comes last because it starts the level anew and plays it to its end, while the retry above
  // needs the level that was just loaded.
  frames.medianOfPlay = MedianDrawnFrame(run, level);
  return frames;
}

}  // namespace

Figures FrameCost() {
  constexpr double kGoal = 2;
  // The child adds the levels up itself, because a result must be trivially copyable to come back
  // from it and a vector isn't. Dividing the sums lets long levels weigh more: 30 ms / 10 ms and
  // 10 ms / 10 ms give 40 / 20, which is 2, though the first level alone is above the goal.
  const auto [total, levels, levelsAboveGoal] = InOwnProcess([] {
    FrameCosts costs;
    for (const Ratio& level : FramesBesideSolver()) {
      costs.total.value += level.value;
      costs.total.yardstick += level.yardstick;
      ++costs.levels;
      costs.levelsAboveGoal += level.Quotient() > kGoal;
    }
    return costs;
  });
  return {{"frames without drawing / Box2D's steps", kGoal, total.Quotient(),
           fmt::format("{:.0f} ms / {:.0f} ms over {} recorded wins, {} of them above the goal",
                       total.value * 1e3, total.yardstick * 1e3, levels, levelsAboveGoal)}};
}

Figures Drawing() {
  std::vector<std::vector<DrawnFrames>> stages;
  for (const char* stage : kStages) {
    auto& visits = stages.emplace_back();
    for (int i = 0; i < kRuns; ++i) visits.push_back(InOwnProcess([&] { return VisitStage(stage); }));
  }

  // Takes the middle visit of each stage and then the worst stage, so one disturbed visit can't
  // set the figure. Quotients of 3, 4, 9, 5 and 4 sort to 3, 4, 4, 5, 9 and give 4 for that stage.
  // The member pointer chooses which of the slowest frames is compared with the median of play.
  const auto ofWorstStage = [&](std::string_view what, double DrawnFrames::*slowest) {
    std::vector<Ratio> middles;
    for (const auto& visits : stages) {
      std::vector<Ratio> runs;
      for (const DrawnFrames& visit : visits) runs.push_back({visit.*slowest, visit.medianOfPlay});
      middles.push_back(MiddleOf(runs));
    }
    const Ratio worst = std::ranges::max(middles, {}, &Ratio::Quotient);
    return Figure{fmt::format("slowest frame of a {} / median of play", what), 10, worst.Quotient(),
                  fmt::format("{:.1f} ms / {:.1f} ms", worst.value * 1e3, worst.yardstick * 1e3)};
  };
  return {{"draw calls in a level", 25, double(InOwnProcess(MostDrawCalls)), "the most of any level"},
          ofWorstStage("load", &DrawnFrames::slowestOfLoad),
          ofWorstStage("retry", &DrawnFrames::slowestOfRetry),
          ofWorstStage("page turn", &DrawnFrames::slowestOfPageTurn)};
}

}  // namespace zorva::figures
