#pragma once

#include <exception>

#include "platform/scene/scene_object.h"

namespace zorva {

/// Logs the exception being handled with the path of `where`, and counts it.
void ReportCaughtError(const Component* where);
/// How many errors this run has caught.
int CaughtErrorCount();

/// Runs game code from the platform, so that an error in it costs only this call.
template <class Call>
void Guarded(const Component* where, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportCaughtError(where);
  }
}

/// How the platform's services reach the components' callbacks:
///
///     Callbacks::Send(object, Callbacks::kContact, collision);
struct Callbacks {
  static constexpr auto kPressed = &Component::OnPressed;
  static constexpr auto kDragged = &Component::OnDragged;
  static constexpr auto kReleased = &Component::OnReleased;
  static constexpr auto kPointerLeft = &Component::OnPointerLeft;
  static constexpr auto kContact = &Component::OnContact;
  static constexpr auto kContactKept = &Component::OnContactKept;
  static constexpr auto kContactEnded = &Component::OnContactEnded;
  static constexpr auto kZoneEntered = &Component::OnZoneEntered;
  static constexpr auto kZoneKept = &Component::OnZoneKept;
  static constexpr auto kZoneExited = &Component::OnZoneExited;
  static constexpr auto kContact3D = &Component::OnContact3D;
  static constexpr auto kContactKept3D = &Component::OnContactKept3D;
  static constexpr auto kContactEnded3D = &Component::OnContactEnded3D;
  static constexpr auto kZoneEntered3D = &Component::OnZoneEntered3D;
  static constexpr auto kZoneKept3D = &Component::OnZoneKept3D;
  static constexpr auto kZoneExited3D = &Component::OnZoneExited3D;
  static constexpr auto kBecameInvisible = &Component::OnBecameInvisible;
  static constexpr auto kCameraRendered = &Component::OnCameraRendered;
  static constexpr auto kRectResized = &Component::OnRectResized;

  /// Calls every active, enabled component of the object, each guarded.
  template <class... Params, class... Args>
  static void Send(SceneObject& object, void (Component::*callback)(Params...), Args&&... args) {
    // By index, because a callback may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      if (component.running_) Guarded(&component, [&] { (component.*callback)(args...); });
    }
  }
};

}  // namespace zorva
