#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/message.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace zorva {

class SceneObject;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
enum class Keep;

/// A behaviour of a scene object. Subclasses override the callbacks below; an error thrown in one is logged
/// and costs only that call.
class Component : public Entity {
 public:
  using Method = void (Component::*)();

  Component() = default;
  /// Assigning one component to another copies the subclass's fields and nothing of the engine's.
  Component(const Component&) : Entity() {}
  Component& operator=(const Component&) { return *this; }

  /// Not yet known in a constructor.
  SceneObject& Object() const { return *object_; }
  const std::string& Name() const;
  template <class T>
  Ref<T> GetComponent() const;

  /// A disabled component gets no per-frame calls; its routines, delayed calls and messages go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnActivated` and `OnDeactivated`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs `routine` up to its first wait. It ends early when the object is switched off or the component is
  /// destroyed, and never begins on an object that is off.
  RoutineHandle Run(Routine routine);
  void StopAllRoutines();

  /// Calls `method` after `delay` seconds of game time, also when the object is off by then.
  template <class T>
  void Schedule(void (T::*method)(), float delay) {
    ScheduleCall(static_cast<Method>(method), delay, std::nullopt);
  }
  template <class T>
  void ScheduleRepeating(void (T::*method)(), float delay, float interval) {
    ScheduleCall(static_cast<Method>(method), delay, interval);
  }
  /// Cancels every pending call of `method`.
  template <class T>
  void Cancel(void (T::*method)()) {
    CancelCalls(static_cast<Method>(method));
  }
  template <class T>
  void Reschedule(void (T::*method)(), float delay) {
    Cancel(method);
    Schedule(method, delay);
  }
  template <class T>
  bool IsScheduled(void (T::*method)()) const {
    return HasCall(static_cast<Method>(method));
  }

 protected:
  /// Makes `method` this component's receiver of `message`. Constructors call it, because a subclass's
  /// `OnCreate` replaces its base's.
  template <class T, class... Args, class... Params>
  void Listen(Message<Args...> message, void (T::*method)(Params...)) {
    auto call = [method](Component& self, const void* arguments) {
      std::apply([&](const Args&... values) { (static_cast<T&>(self).*method)(values...); },
                 *static_cast<const std::tuple<const Args&...>*>(arguments));
    };
    receivers_.push_back({std::string(message.name), &typeid(Message<Args...>), call});
  }

 private:
  friend class SceneObject;
  friend class World;
  friend struct Callbacks;

  // The callbacks are private here because they do nothing: a class whose own subclasses build on one
  // declares it protected.

  // For the platform's own components that must be right even while a scene is being built: these two come
  // at once, whether the object is on or off.
  virtual void OnAttached() {}
  virtual void OnReparented(Keep) {}

  /// Once, when the object is whole and first switched on.
  virtual void OnCreate() {}
  virtual void OnActivated() {}
  /// Once, before the first frame's other calls.
  virtual void OnStart() {}
  /// Before every physics step.
  virtual void OnFixedStep() { unusedPhases_ |= kFixedStep; }
  virtual void OnFrame() { unusedPhases_ |= kFrame; }
  virtual void OnLateFrame() { unusedPhases_ |= kLateFrame; }
  virtual void OnDrawImmediateGui() { unusedPhases_ |= kImmediateGui; }
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}

  virtual void OnSceneLoaded() {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocusChanged(bool /*focused*/) {}
  virtual void OnAppQuitting() {}

  // The pointer on the object's collider. The release comes wherever the pointer lifts.
  virtual void OnPressed() {}
  virtual void OnDragged() {}
  virtual void OnReleased() {}
  virtual void OnPointerLeft() {}

  virtual void OnContact(const Collision2D&) {}
  virtual void OnContactKept(const Collision2D&) {}
  virtual void OnContactEnded(const Collision2D&) {}
  virtual void OnZoneEntered(Collider2D& /*other*/) {}
  virtual void OnZoneKept(Collider2D& /*other*/) {}
  virtual void OnZoneExited(Collider2D& /*other*/) {}

  virtual void OnContact3D(const Collision&) {}
  virtual void OnContactKept3D(const Collision&) {}
  virtual void OnContactEnded3D(const Collision&) {}
  virtual void OnZoneEntered3D(Collider& /*other*/) {}
  virtual void OnZoneKept3D(Collider& /*other*/) {}
  virtual void OnZoneExited3D(Collider& /*other*/) {}

  /// The object's renderer has left the view of every camera.
  virtual void OnBecameInvisible() {}
  /// The object's camera has drawn.
  virtual void OnCameraRendered() {}
  /// The object's canvas rectangle changed size.
  virtual void OnRectResized() {}

  struct Receiver {
    std::string name;
    const std::type_info* type;
    std::function<void(Component&, const void*)> call;
  };

  /// The every-frame callbacks. One that was not overridden says so at its first call and gets no second.
  enum Phase : uint8_t { kFixedStep = 1, kFrame = 2, kLateFrame = 4, kImmediateGui = 8 };

  void ScheduleCall(Method method, float delay, std::optional<float> interval);
  void CancelCalls(Method method);
  bool HasCall(Method method) const;

  SceneObject* object_ = nullptr;
  std::vector<Receiver> receivers_;
  uint64_t serial_ = 0;
  uint8_t unusedPhases_ = 0;
  bool beingBuilt_ = false;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace zorva
