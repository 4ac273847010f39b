#pragma once

#include "platform/canvas/canvas.h"

namespace zorva {

/// The object's first `T`, if that is at work.
template <class T>
T* Working(const SceneObject& object) {
  T* component = object.As<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// What the groups, masks and canvases from the root down to some object impose on it.
struct Inherited {
  Rect clip;  ///< In screen pixels.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// False below a disabled canvas.
  bool shown = true;

  /// With the object's own components counted in.
  static Inherited At(const SceneObject& object);
  /// The same for a child of the object that this stands for.
  Inherited Into(const SceneObject& child) const;
};

/// Whether the object heads a part that is drawn and hit apart from the canvas around it.
bool IsSortedApart(const SceneObject& object);

}  // namespace zorva
