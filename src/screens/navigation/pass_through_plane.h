#pragma once

#include "platform/graphics/camera.h"
#include "screens/i_button_handler.h"

namespace zorva {

/// Where the camera's ray through the pointer meets the plane; the origin when it doesn't.
Vec3 PointerOnPlane(const Ref<Camera>& camera, const Plane& plane);

/// A large collider behind a group of buttons. The buttons hand their presses, drags and releases on to it,
/// so that a finger that lands on one can still move the plane.
class PassThroughPlane : public IButtonHandler {
 public:
  /// When left empty, the main camera.
  Ref<Camera> customCamera;

  /// Whether the release of a button on the plane may count as a click.
  virtual bool ShouldAcceptButtonDown() { return true; }
  virtual void MouseDownFromButton() { OnPressed(); }
  virtual void MouseDragFromButton() { OnDragged(); }
  virtual void MouseUpFromButton() { OnReleased(); }

  Vec3 GetHitPoint() const { return PointerOnPlane(customCamera, planeHit); }

 protected:
  void OnCreate() override;
  void OnStart() override { ResetHitPlane(); }
  void OnPressed() override {}
  void OnDragged() override {}
  void OnReleased() override {}

  void ResetHitPlane() { planeHit = {.point = Object().Position()}; }

  Plane planeHit;
};

}  // namespace zorva
