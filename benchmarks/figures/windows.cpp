// The real program in a real window.

#include <thread>

#include "figures/figures.h"
#include "figures/measuring.h"
#include "figures/watched_program.h"

namespace zorva::figures {
namespace {

using namespace std::chrono_literals;

// Each start of the game is paired with a bare one just before it, so a slow spell of the machine
// tends to touch both sides of a quotient.
constexpr int kStarts = 11;
/// For a level to be built, or a panel to have eased in.
constexpr auto kSettling = 2s;
constexpr auto kWatching = 4s;
/// That of the bare window.
const std::string kSize = "540x960";

Figure FirstPicture() {
  std::vector<Ratio> runs;
  for (int i = 0; i < kStarts; ++i) {
    // The temporary program ends with this statement, which leaves the screen black for the next
    // start.
    const double bare = WatchedProgram("bare_window").SecondsToFirstPicture();
    runs.push_back({WatchedProgram("zorva", {"--size", kSize}).SecondsToFirstPicture(), bare});
  }
  const Ratio time = MiddleOf(runs);
  return {"first picture / a bare window's", 1.5, time.Quotient(),
          fmt::format("{:.0f} ms / {:.0f} ms", time.value * 1e3, time.yardstick * 1e3)};
}

double BarePeakMegabytes() {
  const WatchedProgram bare("bare_window");
  std::this_thread::sleep_for(kSettling);
  // The peak is read before `bare` is destroyed, while its entry in /proc still exists.
  return bare.PeakMegabytes();
}

}  // namespace

Figures BesideBareWindow() {
  const Figure firstPicture = FirstPicture();
  // Both bare measurements must be over before the game opens, since every WatchedProgram waits
  // for an empty screen.
  const double barePeak = BarePeakMegabytes();

  // Nobody taps, which is the cheapest that play can be.
  const WatchedProgram game("zorva", {"--size", kSize, "--scene", "LevelScene"});
  std::this_thread::sleep_for(kSettling);
  const double playing = game.CpuShareOver(kWatching);
  game.PressEscape();
  // Keeps the panel's easing out of the paused share, which would otherwise look dearer than a
  // resting pause.
  std::this_thread::sleep_for(kSettling);
  const double paused = game.CpuShareOver(kWatching);
  // The peak covers the process's whole life so far, so reading it last takes in the start, play
  // and the pause.
  const double peak = game.PeakMegabytes();

  return {firstPicture,
          {"peak MB in a level above a bare window's", 45, peak - barePeak,
           fmt::format("{:.0f} MB - {:.0f} MB", peak, barePeak)},
          {"processor time paused / in play", 0.2, paused / playing,
           fmt::format("{:.1f} % / {:.1f} % of a core", paused * 100, playing * 100)}};
}

Figures LargeWindow() {
  constexpr double kFrameRate = 30;
  const WatchedProgram game("zorva", {"--size", "1920x1080", "--scene", "LevelScene"});
  std::this_thread::sleep_for(kSettling);
  // Pictures are counted first and the processor share is taken over a further four seconds, so
  // the copying of the screen doesn't overlap with it.
  const double rate = game.PicturesPerSecondOver(kWatching);
  // A rate of 28.5 gives 1 - 28.5 / 30, or 0.05, which just meets the goal. A count slightly over
  // 30 would give a negative share and is raised to 0.
  return {{"share of frames missed at 1920 x 1080", 0.05, std::max(1 - rate / kFrameRate, 0.0),
           fmt::format("{:.1f} pictures a second, {:.0f} % of a core", rate,
                       game.CpuShareOver(kWatching) * 100)}};
}

}  // namespace zorva::figures
