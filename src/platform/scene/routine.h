#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace zorva {

struct RoutineState;

/// A routine that `Component::Run` has started. Awaiting it waits until it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  /// Ends it where it waits; harmless when it has ended already.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

/// What a routine waits for.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// After the frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// The result type of a coroutine that spreads a component's work over frames. It can await a `Wait`, a
/// `RoutineHandle`, or another routine, which then runs as a part of it and is stopped with it.
///
/// Write routines as member functions with arguments by value: references and a lambda's captures dangle
/// after the first wait. g++ 12 destroys an aggregate or a lambda made inside a `co_await` expression twice,
/// so name such a value first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Suspension : std::suspend_always {
    void await_suspend(Frame frame) const;
    Wait wait;
  };

  struct Completion : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
  };

  struct Call : std::suspend_always {
    Frame await_suspend(Frame caller) const;
    void await_resume() const;
    Frame callee;
  };

  struct Join : std::suspend_always {
    bool await_ready() const { return !other->IsRunning(); }
    void await_suspend(Frame frame) const;
    const RoutineHandle* other;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Completion final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspension await_transform(Wait wait) { return {{}, wait}; }
    Call await_transform(const Routine& routine) { return {{}, routine.frame_}; }
    Join await_transform(const RoutineHandle& other) { return {{}, &other}; }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace zorva
