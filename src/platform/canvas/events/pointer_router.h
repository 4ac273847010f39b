#pragma once

#include <vector>

#include "platform/canvas/canvas.h"

namespace zorva {

/// Turns the mouse, or the first finger, into the calls of `PointerHandler`.
class PointerRouter {
 public:
  int dragThreshold = 10;

  void Update();

 private:
  void Hover(const Ref<SceneObject>& hit);
  void Press(const Ref<SceneObject>& hit);
  void Drag();
  /// Ends the press, with a click if `hit` still leads to what was pressed.
  void Release(const Ref<SceneObject>& hit);
  /// Tells the pressed object that its press is over, and returns it.
  Ref<SceneObject> Lift();

  CanvasPointer pointer_;
  /// The objects with handlers from the graphic under the pointer upwards.
  std::vector<Ref<SceneObject>> hovered_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> dragged_;
  bool isDown_ = false;
  bool isDragging_ = false;
  bool isFinger_ = false;
};

}  // namespace zorva
