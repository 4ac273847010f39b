#pragma once

#include <functional>

#include "platform/scene.h"

namespace zorva {

/// Runs a task once after a while of game time, as a routine of some component.
class Timer {
 public:
  using Task = std::function<void()>;

  /// The component that the last task was scheduled on.
  static inline Ref<Component> behaviour;

  static void Schedule(Component& owner, float delay, Task task) {
    behaviour = owner;
    owner.Run(DoTask(std::move(task), delay));
  }

  static Routine DoTask(Task task, float delay) {
    co_await Seconds(delay);
    task();
  }
};

}  // namespace zorva
