/*
 * Follows the pointer from press to release, judges whether it was a tap, and reports to a button
 * handler. OnPressed records where and when the press began, OnDragged tracks how far it strayed,
 * and OnReleased leads to InvokeClickHandler, directly or after a short delay. Buttons that
 * animate first use AcceptRelease instead, and report later themselves. A container plane, when
 * set, is told of the press and the drag as well.
 */
#include "screens/buttons/generic_button.h"

#include "foundation/child_component.h"
#include "foundation/util.h"
#include "platform/graphics/renderers.h"
#include "platform/input.h"
#include "screens/navigation/pass_through_plane.h"
#include "screens/screen_controller.h"

namespace zorva {
namespace {

// A quick tap may land a little aside, in world units; a slow one must stay put, in pixels.
constexpr float kQuickTapSeconds = 0.5f;
constexpr float kQuickTapDistance = 0.5f;
// The furthest a quick tap may have strayed on its way, in world units, even if it came back.
constexpr float kQuickTapStray = 50;
constexpr float kSlowTapSeconds = 3;
constexpr float kSlowTapPixels = 20;

constexpr float kClickDelay = 0.01f;
constexpr float kDownStateLinger = 0.1f;

}  // namespace

void GenericButton::OnCreate() {
  highlighter = Object().FindChild("Highlighter");
  downStateLayer = Object().FindChild("DownState");
  Unhighlight();
  HideDownState();
}

void GenericButton::OnStart() {
  // Taken once at the start, so later moves of the button do not shift the plane that hit points
  // are measured in.
  mHitPlane = {.point = Object().Position()};
  ShowLabel();
  // A handler set beforehand wins over the lookup.
  if (mButtonHandler) return;
  if (const auto screen = FindObject(ScreenController::kObjectName)) {
    mButtonHandler = screen->GetComponent<IButtonHandler>();
  }
}

void GenericButton::Highlight() { zorva::SetActive(highlighter, true); }
void GenericButton::Unhighlight() { zorva::SetActive(highlighter, false); }
void GenericButton::ShowDownState() { zorva::SetActive(downStateLayer, true); }
void GenericButton::HideDownState() { zorva::SetActive(downStateLayer, false); }

void GenericButton::SetText(std::string text) {
  mLabel = std::move(text);
  ShowLabel();
}

void GenericButton::ShowLabel() {
  if (const auto label = ComponentOfChild<TextMesh>(Object(), "Text")) label->text = mLabel;
}

void GenericButton::Enable(bool shouldEnable) {
  isEnabled = shouldEnable;
  zorva::SetActive(Object().FindChild("DisabledState"), !shouldEnable);
}

void GenericButton::SetVisible(bool bVisible) {
  // Hiding moves the object far away but leaves it active. The place it had is not remembered, so
  // visiblePosition must hold the spot to return to.
  Object().SetPosition(bVisible ? visiblePosition : INVISIBLE_POSITION);
}

void GenericButton::SetActive(bool bActive) { Object().SetActive(bActive); }

Vec3 GenericButton::GetHitPoint() const { return PointerOnPlane(Camera::Main(), mHitPlane); }

Vec2 GenericButton::GetScreenHitPoint() const { return Input::PointerPosition(); }

void GenericButton::OnPressed() {
  Log("GenericButton::OnPressed isMouseDown={}", isMouseDown);
  // A repeated press is ignored until a release or the pointer's leaving clears the flag, which
  // keeps the first press's time and position.
  if (isMouseDown) return;
  mIsClicked = false;
  isMouseDown = true;
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = GetScreenHitPoint();
  mDragMaxDistance = 0;
  mMouseDownTime = Time::Now();
  // On a plane the press may become a drag of that plane, so the button does not show itself as
  // pressed.
  if (mContainerPlane) {
    mContainerPlane->MouseDownFromButton();
  } else {
    ShowDownState();
  }
}

void GenericButton::OnDragged() {
  // Keeps the maximum, so a pointer that wanders off and returns still counts as having strayed.
  mDragMaxDistance = std::max(mDragMaxDistance, glm::distance(GetHitPoint(), mClickWorldPosition));
  if (mContainerPlane) mContainerPlane->MouseDragFromButton();
}

void GenericButton::OnPointerLeft() {
  isMouseDown = false;
  HideDownState();
}

void GenericButton::OnReleased() {
  isMouseDown = false;
  // A delayed call would wait for the end of the pause.
  if (Time::Scale() == 0) {
    InvokeClickHandler();
    return;
  }
  // Another release within the delay starts the wait again rather than adding a second call.
  Reschedule(&GenericButton::InvokeClickHandler, kClickDelay);
  ReleaseContainerPlane();
  HideDownState();
}

void GenericButton::InvokeClickHandler() {
  isMouseDown = false;
  Util::SetTouchDetected(true);
  // The result is only stored here; it does not hold back the report below.
  mIsClicked = IsValidClick();
  if (!mContainerPlane) ReportClick();
  Schedule(&GenericButton::HideDownState, kDownStateLinger);
}

bool GenericButton::IsValidClick() {
  const float held = Time::Now() - mMouseDownTime;
  // Held for 0.3 s, straying 10 units and ending 0.4 from the start passes as a quick tap. Held
  // for 2 s, only a shift on screen below 20 pixels passes, and from 3 s on nothing does.
  const bool isQuickTap = held < kQuickTapSeconds && mDragMaxDistance < kQuickTapStray &&
                          glm::distance(GetHitPoint(), mClickWorldPosition) < kQuickTapDistance;
  const bool isSlowTap =
      held < kSlowTapSeconds && glm::distance(GetScreenHitPoint(), mClickScreenPosition) < kSlowTapPixels;
  return isQuickTap || isSlowTap;
}

bool GenericButton::AcceptRelease() {
  ReleaseContainerPlane();
  // The pre-click goes out before the checks, so the handler gets it even when the release is then
  // turned down.
  ReportPreClick();
  isMouseDown = false;
  if (mContainerPlane && !mContainerPlane->ShouldAcceptButtonDown()) return false;
  mIsClicked = IsValidClick();
  // No animation will follow to take the pressed look away.
  if (!mIsClicked) HideDownState();
  return mIsClicked;
}

// A key has no press position or duration, so the tap test is skipped and the click is reported
// even on a plane.
void GenericButton::HandleKeyDownFromNonTouch() {
  ReleaseContainerPlane();
  ReportClick();
}

void GenericButton::ReleaseContainerPlane() {
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
}

void GenericButton::ReportPreClick() {
  if (mButtonHandler) mButtonHandler->HandleButtonPreClick(*this);
}

void GenericButton::ReportClick() {
  if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
}

// Without a handler the answer is false, meaning that nobody has moved the focus yet.
bool GenericButton::HandleTabbingLeft() { return mButtonHandler && mButtonHandler->HandleTabbingLeft(*this); }
bool GenericButton::HandleTabbingRight() {
  return mButtonHandler && mButtonHandler->HandleTabbingRight(*this);
}
bool GenericButton::HandleTabbingUp() { return mButtonHandler && mButtonHandler->HandleTabbingUp(*this); }
bool GenericButton::HandleTabbingDown() { return mButtonHandler && mButtonHandler->HandleTabbingDown(*this); }

}  // namespace zorva
