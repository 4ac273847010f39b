#pragma once

#include <chrono>
#include <cstdint>

namespace zorva {

/// Measures true time for one thread, whatever the app's clocks do.
class Stopwatch {
 public:
  void Start() {
    start_ = Clock::now();
    running_ = true;
  }
  void Stop() {
    end_ = Clock::now();
    running_ = false;
  }
  int64_t ElapsedMilliseconds() const {
    const Clock::time_point end = running_ ? Clock::now() : end_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_, end_;
  bool running_ = false;
};

}  // namespace zorva
