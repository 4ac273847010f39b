#pragma once

#include "platform/graphics/camera.h"
#include "platform/input.h"

namespace zorva {

/// A pad of four buttons with 3D colliders in the lower corners of the camera "GUICamera". Its flags tell
/// what the fingers do in this frame.
class TouchControl : public Component {
 public:
  Ref<SceneObject> guiLeft, guiRight, guiShoot, guiJump;
  // For whatever the pad steers.
  float moveSpeed = 5;
  float jumpForce = 50;
  float maxJumpVelocity = 2;

  bool moveLeft = false;
  bool moveRight = false;
  /// Deliberately inert: a long press is not told from a short one.
  bool doJump = false;
  bool doSmallJump = false;
  bool isFiring = false;
  bool shouldStopJump = false;

  void Show(bool shouldShow) { Object().SetActive(shouldShow); }
  /// Deliberately inert.
  void ShowFireButton(bool /*shouldShow*/) {}
  /// For the view as it is now. The shoot button covers the left one, so a scene shows one of the two.
  void PlaceButtons();

 private:
  void OnStart() override;
  void OnFrame() override;

  void HandleTouch(const Touch& touch);
  void HandleJumpButton(TouchPhase phase);

  Ref<Camera> guiCamera;
  float jumpTouchButtonStartTime = 0;
};

}  // namespace zorva
