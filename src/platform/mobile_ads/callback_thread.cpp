/*
 * Hands calls from posting threads to one worker through a queue, with a count of unfinished calls
 * under the same mutex.
 */
#include "platform/mobile_ads/callback_thread.h"

namespace zorva {

void CallbackThread::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
  ++unfinished_;
  changed_.notify_all();
}

void CallbackThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void CallbackThread::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !calls_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    // Unlocked during the call, so that it may itself post another.
    lock.unlock();
    call();
    lock.lock();
    // Counted only now, so that `WaitUntilIdle` also waits for a call that has left the queue but
    // is still running.
    --unfinished_;
    changed_.notify_all();
  }
}

}  // namespace zorva
