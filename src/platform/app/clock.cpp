/*
 * Keeps a run's clocks: real time, which moves on in paused frames too, and game time, which is
 * capped and scaled. `Advance` also adds the game delta to a debt that `NextFixedStep` pays off in
 * steps of a sixtieth of a second, and the frame loop must call that until it returns false.
 * `Skip` leaves game time where it is.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/per_run.h"

namespace zorva {
namespace {

constexpr double kExactFixedStep = 1.0 / 60;
/// Caps the physics steps that one slow frame has to catch up.
constexpr double kLongestGameFrame = 0.1;
// Sums of frame times can fall a hair short of a whole step, which would put that step off by a
// frame.
constexpr double kRoundingSlack = 1e-6;

struct Clocks {
  Time::Date startDate;
  double game = 0, real = 0, sceneLoadedAt = 0, owedToPhysics = 0;
  float delta = 0, realDelta = 0, scale = 1;
  int64_t frame = 0;
  int targetFrameRate = 30, captureFrameRate = 0;
  bool inFixedStep = false;
};

Clocks& clocks = PerRun<Clocks>();

}  // namespace

float Time::Now() { return float(clocks.game); }
float Time::Delta() { return clocks.inFixedStep ? kFixedStep : clocks.delta; }
float Time::SinceSceneLoad() { return float(clocks.game - clocks.sceneLoadedAt); }
float Time::RealNow() { return float(clocks.real); }
float Time::RealDelta() { return clocks.realDelta; }
int64_t Time::FrameCount() { return clocks.frame; }

Time::Date Time::Today() {
  return clocks.startDate + std::chrono::round<Date::duration>(std::chrono::duration<double>(clocks.real));
}

float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return clocks.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { clocks.targetFrameRate = std::max(1, framesPerSecond); }
void Time::SetCaptureFrameRate(int framesPerSecond) { clocks.captureFrameRate = framesPerSecond; }

void FrameClock::Start(Time::Date date) { clocks.startDate = date; }

void FrameClock::Advance(double realSeconds) {
  // Zeroes the game delta, which is then set below. Without a capture rate, a frame of 0.5 s at
  // scale 1 adds 0.5 to real time but 0.1 to game time, which is six fixed steps.
  Skip(realSeconds);
  const double unscaled =
      clocks.captureFrameRate > 0 ? 1.0 / clocks.captureFrameRate : std::min(realSeconds, kLongestGameFrame);
  const double delta = unscaled * clocks.scale;
  clocks.delta = float(delta);
  clocks.game += delta;
  clocks.owedToPhysics += delta;
}

void FrameClock::Skip(double realSeconds) {
  ++clocks.frame;
  clocks.real += realSeconds;
  clocks.realDelta = float(realSeconds);
  clocks.delta = 0;
}

bool FrameClock::NextFixedStep() {
  // The false that ends the loop also switches Time::Delta back to the frame's own delta.
  clocks.inFixedStep = clocks.owedToPhysics >= kExactFixedStep - kRoundingSlack;
  if (clocks.inFixedStep) clocks.owedToPhysics -= kExactFixedStep;
  return clocks.inFixedStep;
}

void FrameClock::MarkSceneLoad() {
  clocks.sceneLoadedAt = clocks.game;
  // Steps still owed from before the load are not made up for in the new scene.
  clocks.owedToPhysics = 0;
}

double FrameClock::GameSeconds() { return clocks.game; }
double FrameClock::RealSeconds() { return clocks.real; }

}  // namespace zorva
