/*
 * Runs routines, which are coroutines owned by a component, and delayed calls of component
 * methods. Start runs a routine up to its first wait; each wait is written into its RoutineState,
 * and the two resume passes continue those whose wait is over. Nested routines share the state of
 * the outermost, with resumePoint at the innermost frame. Stopping and cancelling only mark an
 * entry, and DropEnded frees it later.
 */
#include "platform/scene/scheduler.h"

#include "platform/clock.h"
#include "platform/per_run.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

double ClockOf(Wait::Kind kind) {
  return kind == Wait::Kind::RealSeconds ? FrameClock::RealSeconds() : FrameClock::GameSeconds();
}

void Suspend(Routine::Frame frame, Wait wait, RoutineHandle awaited) {
  RoutineState& state = *frame.promise().state;
  state.resumePoint = frame;
  state.waitKind = wait.kind;
  // A wait of 2 seconds that begins at 10 on its clock is due at 12.
  state.deadline = ClockOf(wait.kind) + wait.seconds;
  state.suspendedInFrame = Time::FrameCount();
  state.awaited = std::move(awaited);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  // Only a mark, so a routine can stop itself: its frame isn't destroyed while it is still
  // executing.
  if (const auto state = state_.lock()) state->ended = true;
}

void Routine::Suspension::await_suspend(Frame frame) const { Suspend(frame, wait, {}); }

// Also waits for the next frame, so joining a routine that has already ended still takes a frame.
void Routine::Join::await_suspend(Frame frame) const { Suspend(frame, NextFrame(), *other); }

Routine::Frame Routine::Call::await_suspend(Frame caller) const {
  // The callee writes its waits into the caller's state, and so the whole chain is resumed and
  // stopped as one.
  callee.promise().state = caller.promise().state;
  callee.promise().caller = caller;
  // Returning the handle starts the callee at once.
  return callee;
}

void Routine::Call::await_resume() const {
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::coroutine_handle<> Routine::Completion::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // A finished callee goes straight back to its caller. If the routine was stopped meanwhile, the
  // caller stays suspended and control returns to Resume.
  if (promise.caller && promise.state->IsRunning()) return promise.caller;
  promise.state->ended = true;
  return std::noop_coroutine();
}

Scheduler& Scheduler::Current() { return RunState<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.IsAlive() || !owner.Object().IsActive()) return {};
  // Read before the routine is moved into the state.
  const Routine::Frame frame = routine.frame_;
  const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, frame});
  frame.promise().state = state.get();
  // Listed before its first step, so that a stop of the owner's routines during that step reaches
  // it.
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
  Guarded(state.owner.Get(), [&] {
    state.resumePoint.resume();
    // An error in a nested routine is rethrown in its caller by Call::await_resume; what nobody
    // catches arrives here and is handled under the owner.
    if (const std::exception_ptr error = state.root.frame_.promise().error) std::rethrow_exception(error);
  });
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (const auto& state : routines_) state->ended |= state->owner.Get() == &owner;
}

void Scheduler::StopRoutinesOfInactiveObjects() {
  for (const auto& state : routines_) state->ended |= !state->owner || !state->owner->Object().IsActive();
}

void Scheduler::ResumeDueRoutines() {
  ResumeThose([](const RoutineState& state) {
    // The frame check keeps a routine that suspended in frame 7 from resuming before frame 8, even
    // if its deadline has already passed.
    return state.waitKind != Wait::Kind::EndOfFrame && state.suspendedInFrame < Time::FrameCount() &&
           HasPassed(state.deadline, ClockOf(state.waitKind)) && !state.awaited.IsRunning();
  });
}

void Scheduler::ResumeEndOfFrameRoutines() {
  ResumeThose([](const RoutineState& state) { return state.waitKind == Wait::Kind::EndOfFrame; });
}

void Scheduler::ResumeThose(bool (*isDue)(const RoutineState&)) {
  // The count is taken beforehand, so routines started during the pass aren't visited. The list
  // may grow meanwhile, but each state stays where it is.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (state.IsRunning() && isDue(state)) Resume(state);
  }
}

int Scheduler::RoutineCount() const {
  return int(std::ranges::count_if(routines_, &RoutineState::IsRunning));
}

void Scheduler::Schedule(Component& owner, Component::Method method, float delay,
                         std::optional<float> interval) {
  calls_.push_back({owner, method, FrameClock::GameSeconds() + delay, interval});
}

void Scheduler::Cancel(const Component& owner, Component::Method method) {
  for (DelayedCall& call : calls_) {
    // Emptied, not erased, because MakeDueCalls may be going through the list by index.
    if (call.Is(owner, method)) call.owner = nullptr;
  }
}

bool Scheduler::IsScheduled(const Component& owner, Component::Method method) const {
  return std::ranges::any_of(calls_, [&](const DelayedCall& call) { return call.Is(owner, method); });
}

void Scheduler::MakeDueCalls() {
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (HasPassed(calls_[i].due, FrameClock::GameSeconds())) due.push_back(i);
  }
  // Stable, so calls due at the same time are made in the order they were scheduled.
  std::ranges::stable_sort(due, {}, [this](size_t i) { return calls_[i].due; });

  for (const size_t i : due) {
    // Looked up just before each call, since an earlier one may have cancelled it or destroyed its
    // owner.
    Component* owner = calls_[i].owner.Get();
    if (!owner) continue;
    const Component::Method method = calls_[i].method;
    if (const std::optional<float> interval = calls_[i].interval) {
      // Counts from the due time, not from now, so lateness doesn't add up: due at 1.0 with
      // interval 0.5 and made at 1.02, it is next due at 1.5. At most one call is made per pass.
      calls_[i].due += *interval;
    } else {
      // Emptied before the call, so the method no longer counts as scheduled and may schedule
      // itself again.
      calls_[i].owner = nullptr;
    }
    Guarded(owner, [&] { (owner->*method)(); });
  }
}

void Scheduler::DropEnded() {
  std::erase_if(routines_, [](const auto& state) { return !state->IsRunning(); });
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace zorva
