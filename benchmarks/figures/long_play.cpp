// Whether the game is the same after a long time as at its start.

#include <malloc.h>
#include <unistd.h>

#include <numeric>

#include "figures/figures.h"
#include "figures/measuring.h"
#include "figures/timed_game.h"
#include "platform/graphics/rendering.h"
#include "screens/scene_names.h"
#include "tower/builder/level_creator.h"

namespace zorva::figures {
namespace {

// One run for each seed from 1 up, so every measuring uses the same seeds.
constexpr int kEndlessRuns = 7;
constexpr int kEarlyBlock = 20;
constexpr int kLateBlock = 1000;
/// Blocks differ, so the frames of this many before and after count too.
constexpr int kBlocksAround = 10;
constexpr int kRepeats = 200;

/// Taps the tower away from the top. No player lasts a thousand blocks, so the player piece is lowered by
/// hand.
void DescendTo(int block, TimedGame& run) {
  constexpr float kClearance = 3;
  constexpr float kDescentPerFrame = 0.1f;
  constexpr int kFramesBetweenTaps = 4;
  SceneObject& zorva = LevelPlayer::Zorva();
  // A kinematic body isn't moved by gravity or contacts, so the height set below is the one it
  // keeps.
  zorva.GetComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
  const auto heightOf = [](const Ref<PieceScript>& piece) { return piece->Object().Position().y; };

  while (LevelCreator::instance->numOfBlockGroupSpawned < block) {
    // Checked before every tap, because a run that has ended might spawn no more blocks and the
    // loop would not finish.
    Require(LevelPlayer::Result() == LevelPlayer::Outcome::Open, "the endless run has ended");
    const Ref<PieceScript> top = std::ranges::max(LevelPlayer::Pieces(), {}, heightOf);
    // Worked out before the tap, which may take the piece away.
    const float goal = heightOf(top) + kClearance;
    run.player.Tap(*top);
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      // Keeps the new height between 0.1 below the present one and the present one, so the piece
      // sinks gently and never rises. From 10, a goal of 5 gives 9.9, a goal of 9.95 gives 9.95
      // and a goal of 12 leaves it at 10.
      zorva.SetY(std::clamp(goal, zorva.Position().y - kDescentPerFrame, zorva.Position().y));
      run.driver.Frames(1);
    }
  }
}

// For block 20 this descends to block 10 untimed and then times the frames up to block 30. The
// tower can't be climbed again, so calls on one run must go from lower blocks to higher ones.
double MeanFrameAround(int block, TimedGame& run) {
  DescendTo(block - kBlocksAround, run);
  const std::vector<double> times = run.FrameTimes([&] { DescendTo(block + kBlocksAround, run); });
  return std::reduce(times.begin(), times.end()) / double(times.size());
}

struct Holdings {
  Driver::Stats counts;
  double heapMegabytes;
  double residentMegabytes;

  static Holdings Now() {
    // Adds the bytes in use within malloc's arenas to those it mapped separately. Freed memory
    // that malloc holds on to is left out here, but can still show in the resident size.
    const struct mallinfo2 heap = mallinfo2();
    return {Driver::Count(), double(heap.uordblks + heap.hblkhd) / (1 << 20), Megabytes(getpid(), "VmRSS")};
  }
};

struct Growth {
  Holdings first, halfway, last;
};

// Repeats `step` in one game and takes stock three times. The first stock follows one step, so
// what is loaded once and kept doesn't pass for growth. Braces evaluate from left to right, so the
// stocks come after 1, 101 and 201 steps, and the last two lie 200 repeats from the first.
Growth Repeating(void (*step)(TimedGame&)) {
  TimedGame run;
  run.player.Start("STAGE1", 1);
  const auto after = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      step(run);
      // One drawn frame closes every step, so that what drawing holds is counted too.
      Rendering::DrawOffscreen(true);
      run.driver.Frames(1);
      Rendering::DrawOffscreen(false);
    }
    return Holdings::Now();
  };
  return {after(1), after(kRepeats / 2), after(kRepeats / 2)};
}

void Retry(TimedGame& run) { Require(run.player.Retry(), "the level can't be retried"); }

// Needs a level in play, and leaves one ready, so that it can follow itself.
void VisitTitle(TimedGame& run) {
  run.Tap("PauseButton");
  run.Tap("HomeButton");
  run.AwaitScene(kTitleScene);
  run.player.Start("STAGE1", 1);
  run.AwaitLevel();
}

void AddGrowth(Figures& figures, std::string_view what, const Growth& growth) {
  const auto& [first, halfway, last] = growth;
  const auto& [objects, bodies, routines, textures] = last.counts;
  // Sums absolute differences, so a loss of one kind can't hide a gain of another: 3 bodies more
  // and 3 routines fewer make 6, not 0.
  const int difference = std::abs(objects - first.counts.objects) + std::abs(bodies - first.counts.bodies) +
                         std::abs(routines - first.counts.routines) +
                         std::abs(textures - first.counts.textures);
  figures.push_back(
      {fmt::format("change in counts after {} {}", kRepeats, what), 0, double(difference),
       fmt::format("{} objects, {} bodies, {} routines, {} textures", objects, bodies, routines, textures)});
  figures.push_back(
      {fmt::format("MB of heap gained in {} {}", kRepeats, what), 1, last.heapMegabytes - first.heapMegabytes,
       fmt::format("resident {:.1f} MB, halfway {:.1f}, at last {:.1f}", first.residentMegabytes,
                   halfway.residentMegabytes, last.residentMegabytes)});
}

}  // namespace

Figures EndlessRun() {
  std::vector<Ratio> runs;
  for (uint64_t seed = 1; seed <= kEndlessRuns; ++seed) {
    runs.push_back(InOwnProcess([seed] {
      TimedGame run({}, seed);
      run.player.StartEndless();
      // Has to run before the late block is measured, as both use the same descent.
      const double early = MeanFrameAround(kEarlyBlock, run);
      return Ratio{MeanFrameAround(kLateBlock, run), early};
    }));
  }
  const Ratio frame = MiddleOf(runs);
  return {{"endless frame at block 1,000 / at block 20", 1.25, frame.Quotient(),
           fmt::format("{:.0f} us / {:.0f} us", frame.value * 1e6, frame.yardstick * 1e6)}};
}

Figures Repetition() {
  Figures figures;
  AddGrowth(figures, "retries", InOwnProcess([] { return Repeating(Retry); }));
  AddGrowth(figures, "trips to the title", InOwnProcess([] { return Repeating(VisitTitle); }));
  return figures;
}

}  // namespace zorva::figures
