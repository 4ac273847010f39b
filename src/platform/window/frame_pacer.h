#pragma once

#include <chrono>

namespace zorva {

/// Says when each frame is due and how long it counts. Frames that keep up count as exactly one period, so
/// that each takes the same number of physics steps and motion is even.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : lastFrame_(start) {}

  Clock::time_point NextFrame(int framesPerSecond) const { return lastFrame_ + Period(framesPerSecond); }

  /// Begins a frame and gives the seconds since the last. Periods that were missed count too, and are not
  /// made up for by hurrying.
  double BeginFrame(Clock::time_point now, int framesPerSecond) {
    const auto periods = std::max<Clock::rep>((now - lastFrame_) / Period(framesPerSecond), 1);
    lastFrame_ += periods * Period(framesPerSecond);
    return double(periods) / framesPerSecond;
  }

 private:
  static Clock::duration Period(int framesPerSecond) {
    return Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  }

  Clock::time_point lastFrame_;
};

}  // namespace zorva
