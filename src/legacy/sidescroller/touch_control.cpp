/*
 * Turns touches on four on-screen buttons into flags for the current frame. At the start it finds
 * the GUI camera, fits its view and lays the buttons out from the lower corners. On each frame it
 * clears the flags, casts a ray through each touch and sets the flag that belongs to the button it
 * hits, with the touch's phase deciding what the jump button does.
 */
#include "legacy/sidescroller/touch_control.h"

#include "platform/device.h"
#include "platform/physics3d.h"
#include "screens/fitting/fitted_shape.h"

namespace zorva {
namespace {

/// From the corner to the middle of the nearest button, and on to the next button's.
constexpr float kButtonInset = 3.5f;
constexpr float kButtonPitch = 7;
constexpr float kButtonZ = 1;

constexpr float kShortPressSeconds = 0.15f;
/// Far enough ahead that a press counts as long only once.
constexpr float kNeverSeconds = 3'600'000;

// Gives null when the ray meets no collider, so callers must test the result before they read its
// name.
Ref<SceneObject> ObjectAt(const Camera& camera, Vec2 screenPoint) {
  const auto hit = Physics3D::Raycast(camera.ScreenPointToRay(screenPoint));
  return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace

void TouchControl::OnStart() {
  guiCamera = FindObject("GUICamera")->GetComponent<Camera>();
  // Comes before the placing, which works out the corners from the camera's view.
  FitLandscapeShape(guiCamera);
  PlaceButtons();
  jumpTouchButtonStartTime = Time::Now();
}

void TouchControl::PlaceButtons() {
  const Vec2 bottomLeftPosition = guiCamera->ScreenToWorldPoint(Vec2(0));
  const Vec2 bottomRightPosition = guiCamera->ScreenToWorldPoint(Vec2(Display::Width(), 0));
  const auto place = [](SceneObject& button, Vec2 corner, float x) {
    // With the lower left corner at (-20, -10), the left button goes to (-16.5, -6.5) and the
    // right one to (-9.5, -6.5).
    button.SetPosition({corner + Vec2(x, kButtonInset), kButtonZ});
  };
  place(*guiLeft, bottomLeftPosition, kButtonInset);
  place(*guiRight, bottomLeftPosition, kButtonInset + kButtonPitch);
  place(*guiJump, bottomRightPosition, -kButtonInset);
  place(*guiShoot, bottomLeftPosition, kButtonInset);
  // These two end at local depth 0 instead of world depth kButtonZ, and keep their other local
  // coordinates.
  for (const Ref<SceneObject>& button : {guiJump, guiShoot}) {
    button->SetLocalPosition({Vec2(button->LocalPosition()), 0});
  }
}

void TouchControl::OnFrame() {
  moveLeft = moveRight = doJump = doSmallJump = isFiring = shouldStopJump = false;
  for (const Touch& touch : Input::Touches()) HandleTouch(touch);

  // The pointer only adds to the log from here on and sets no flag.
  if (!Input::PointerDown()) return;
  if (const auto pressed = ObjectAt(*Camera::Main(), Input::PointerPosition()))
    Log("pressed {}", pressed->name);
}

void TouchControl::HandleTouch(const Touch& touch) {
  const Ref<SceneObject> touched = ObjectAt(*guiCamera, touch.position);
  if (!touched) return;
  Log("touched {}", touched->name);
  // Or-ing keeps what another finger has already set in this frame, so two buttons can be held
  // together.
  moveLeft |= touched == guiLeft;
  moveRight |= touched == guiRight;
  isFiring |= touched == guiShoot;
  if (touched == guiJump) HandleJumpButton(touch.phase);
}

void TouchControl::HandleJumpButton(TouchPhase phase) {
  if (phase == TouchPhase::Began) {
    shouldStopJump = false;
    // Set only on the frame in which the press begins, so holding the button does not ask for
    // another jump.
    doSmallJump = true;
    jumpTouchButtonStartTime = Time::Now();
  } else if (Time::Now() - jumpTouchButtonStartTime > kShortPressSeconds) {
    jumpTouchButtonStartTime += kNeverSeconds;
  }
  if (phase == TouchPhase::Ended) shouldStopJump = true;
}

}  // namespace zorva
