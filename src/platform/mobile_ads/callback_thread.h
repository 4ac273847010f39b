#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zorva {

/// Makes calls on a thread of its own, in the order they were posted. Those still waiting at its end are
/// dropped.
class CallbackThread {
 public:
  void Post(std::function<void()> call);
  /// Returns once every call posted so far has been made.
  void WaitUntilIdle();

 private:
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> calls_;
  int unfinished_ = 0;
  // Last, so that it is joined while the rest still stands.
  std::jthread thread_{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace zorva
