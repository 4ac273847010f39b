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

namespace zorva::figures {
namespace {

constexpr int kRuns = 5;
constexpr std::array kStages{"STAGE1", "STAGE2", "STAGE3"};

std::vector<Level> Catalogue() {
  std::vector<Level> levels;
  for (const char* stage : kStages) {
    std::ranges::copy(GameManager::instance->levels.at(stage), std::back_inserter(levels));
  }
  return levels;
}

/// Taps the highest piece in view, at a human pace, until the level is decided. True for a win.
bool PlayFromTheTop(TimedGame& run) {
  constexpr float kSecondsBetweenTaps = 0.5f;
  const auto heightOf = [](const Ref<PieceScript>& piece) { return piece->Object().Position().y; };
  while (LevelPlayer::Result() == LevelPlayer::Outcome::Open) {
    auto pieces = LevelPlayer::Pieces();
    std::erase_if(pieces, [](const auto& piece) { return !Driver::TapPoint(piece->Object()); });
    if (pieces.empty()) break;
    run.player.Tap(*std::ranges::max(pieces, {}, heightOf));
    run.driver.Wait(kSecondsBetweenTaps);
    run.player.Settle();
  }
  return LevelPlayer::Result() == LevelPlayer::Outcome::Won;
}

/// For each level that is won, the seconds of all its frames and those of them inside Box2D.
std::vector<Ratio> FramesBesideSolver() {
  TimedGame run(kTitleScene);
  std::vector<Ratio> levels;
  for (const Level& level : Catalogue()) {
    run.player.Start(level);
    const auto solverBefore = Physics2D::SolverTime();
    bool won = false;
    const std::vector<double> times = run.FrameTimes([&] { won = PlayFromTheTop(run); });
    if (!won) continue;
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

int MostDrawCalls() {
  TimedGame run(kTitleScene);
  int most = 0;
  for (const Level& level : Catalogue()) {
    run.player.Start(level);
    int frame = 0;
    run.driver.afterFrame = [&](auto) {
      constexpr int kFramesPerSample = 60;
      most = std::max(most, Rendering::Statistics().drawCalls);
      Rendering::DrawOffscreen(frame++ % kFramesPerSample == 0);
    };
    PlayFromTheTop(run);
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

double MedianDrawnFrame(TimedGame& run, const Level& level) {
  run.player.Start(level);
  std::vector<double> times;
  int drawnFrames = Rendering::Statistics().drawnFrames;
  run.driver.afterFrame = [&](std::chrono::duration<double> took) {
    const int before = std::exchange(drawnFrames, Rendering::Statistics().drawnFrames);
    if (drawnFrames > before) times.push_back(took.count());
  };
  PlayFromTheTop(run);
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
  const auto slowest = [&](const std::function<void()>& play) {
    return std::ranges::max(run.FrameTimes(play));
  };

  Rendering::DrawOffscreen(true);
  tapAndWait(stage);
  DrawnFrames frames;
  frames.slowestOfPageTurn = slowest([&] {
    do tapAndWait("NextPageButton");
    while (!Driver::Reachable(tile));
  });
  frames.slowestOfLoad = slowest([&] {
    run.Tap(tile);
    run.AwaitLevel();
  });
  frames.slowestOfRetry = slowest([&] { Require(run.player.Retry(), "the level can't be retried"); });
  frames.medianOfPlay = MedianDrawnFrame(run, level);
  return frames;
}

}  // namespace

Figures FrameCost() {
  constexpr double kGoal = 2;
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
           fmt::format("{:.0f} ms / {:.0f} ms over {} wins, {} of them above the goal", total.value * 1e3,
                       total.yardstick * 1e3, levels, levelsAboveGoal)}};
}

Figures Drawing() {
  std::vector<std::vector<DrawnFrames>> stages;
  for (const char* stage : kStages) {
    auto& visits = stages.emplace_back();
    for (int i = 0; i < kRuns; ++i) visits.push_back(InOwnProcess([&] { return VisitStage(stage); }));
  }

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
