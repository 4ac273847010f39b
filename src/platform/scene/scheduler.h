#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace zorva {

/// Whether a deadline has come. Three frames of 1/30 s count as a tenth of a second, rounding aside.
inline bool HasPassed(double deadline, double now) { return deadline <= now + 1e-5; }

/// A routine under way, and what it waits for.
struct RoutineState {
  Routine root;
  Ref<Component> owner;
  /// The innermost routine that `root` is awaiting, or its own frame.
  std::coroutine_handle<> resumePoint;
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  double deadline = 0;
  int64_t suspendedInFrame = 0;
  RoutineHandle awaited;
  bool ended = false;

  bool IsRunning() const { return !ended && owner; }
};

/// Resumes routines and makes delayed calls when they are due.
class Scheduler {
 public:
  static Scheduler& Current();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopRoutinesOf(const Component& owner);
  void StopRoutinesOfInactiveObjects();
  void ResumeDueRoutines();
  void ResumeEndOfFrameRoutines();
  int RoutineCount() const;

  void Schedule(Component& owner, Component::Method method, float delay, std::optional<float> interval);
  void Cancel(const Component& owner, Component::Method method);
  bool IsScheduled(const Component& owner, Component::Method method) const;
  /// The earliest first. What these calls schedule waits for the next frame.
  void MakeDueCalls();

  /// Frees ended routines and spent calls. No routine may be running.
  void DropEnded();

 private:
  struct DelayedCall {
    Ref<Component> owner;  ///< Emptied once the call is made or cancelled.
    Component::Method method;
    double due;
    std::optional<float> interval;

    bool Is(const Component& component, Component::Method other) const {
      return owner.Get() == &component && method == other;
    }
  };

  static void Resume(RoutineState& state);
  void ResumeThose(bool (*isDue)(const RoutineState&));

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> calls_;
};

}  // namespace zorva
