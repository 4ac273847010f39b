#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace zorva {

/// Calls `job` with every index below `count`, on several cores and in no fixed order, and waits for the
/// last. An exception of a job comes out here.
inline void InParallel(size_t count, const std::function<void(size_t)>& job) {
  // Further threads cost more to start than they save.
  static const size_t cores = std::min(std::thread::hardware_concurrency(), 4u);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) job(index);
  };
  std::vector<std::future<void>> others;
  while (others.size() + 1 < std::min(count, cores)) others.push_back(std::async(std::launch::async, work));
  work();
  for (auto& other : others) other.get();
}

}  // namespace zorva
