#pragma once

#include <optional>

#include "platform/scene.h"

namespace zorva {

/// Hands the pointer to the objects with a solid collider, 2D or 3D, whatever the time scale: `OnPressed`
/// when it goes down on one, `OnDragged` in every later frame that it is held, `OnReleased` wherever it
/// lifts, and `OnPointerLeft` when it is no longer over the object.
class ColliderPointer {
 public:
  /// What a press at that screen point would reach: nothing under a canvas graphic that takes the pointer,
  /// else the nearest collider of the frontmost camera that sees one there.
  static Ref<SceneObject> HitTest(Vec2 screenPoint);
  /// A screen point at which a press would reach the object.
  static std::optional<Vec2> ReachablePoint(const SceneObject& object);

  /// The frame loop calls this.
  static void Dispatch();
};

}  // namespace zorva
