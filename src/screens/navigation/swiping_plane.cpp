/*
 * Pages a row of items sideways. A press, drags and a release measure a swipe, and the next frame
 * turns it into a number of items to move; left and right keys step one item at a time through the
 * same FocusItemAt. That sets targetItemIndex, and focusToObject then starts the tween, lights the
 * item and updates currentItemIndex. While isTweening is set the horizontal keys are ignored,
 * until a timer or the tween's end settles on the target.
 */
#include "screens/navigation/swiping_plane.h"

#include "foundation/util.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

/// In world units.
constexpr float kDragSlack = 0.5f;
// As shares of the screen's width.
constexpr float kSwipe = 0.125f;
constexpr float kLongSwipe = 0.75f;
constexpr int kLongSwipeItems = 4;

constexpr float kPageSeconds = 1.2f;
/// The tail of a page move is too slow to see, so the keys work again before it ends.
constexpr float kKeysBlockedSeconds = 0.8f;

}  // namespace

void SwipingPlane::OnCreate() {
  // The base call fills customCamera, which OnStart uses without a check.
  PassThroughPlane::OnCreate();
  previousButton = FindObject("PrevButton");
  nextButton = FindObject("NextButton");
  for (SceneObject* child : Object().ChildList()) {
    if (child->tag == "Item") objectsArrayList.push_back(child);
  }
}

void SwipingPlane::OnStart() {
  PassThroughPlane::OnStart();
  if (const auto home = FindObject("HomeButton")) backButton = home->GetComponent<GenericButton>();
  // Indexes count from the left, so the items are put in order of world x; items at the same x
  // keep their child order.
  std::ranges::stable_sort(objectsArrayList, {}, [](const auto& item) { return item->Position().x; });
  topLeftPosition = customCamera->ScreenToWorldPoint({0, 0});
  topRightPosition = customCamera->ScreenToWorldPoint({Display::Width(), 0});
  halfScreenDistance = topRightPosition.x - topLeftPosition.x;
  HighlightItem(nullptr);
  Log("SwipingPlane::OnStart screen height={}", Display::Height());
}

Ref<SceneObject> SwipingPlane::GetObjectAtIndex(int i) const {
  return i >= 0 && i < ItemCount() ? objectsArrayList[size_t(i)] : nullptr;
}

void SwipingPlane::OnPressed() {
  Log("SwipingPlane::OnPressed");
  bTranslating = false;
  v3StartPos = v3LastPos = GetHitPoint();
  fStartTime = Time::Now();
  tween::Stop(Object());
}

void SwipingPlane::OnDragged() {
  const float x = GetHitPoint().x;
  // v3LastPos follows the pointer within the slack too, so the plane doesn't jump when the drag
  // passes it: a pointer going from 0 to 0.4 to 0.6 moves the plane by 0.2 only.
  if (std::abs(x - v3StartPos.x) > kDragSlack) Object().Translate({x - v3LastPos.x, 0, 0});
  v3LastPos.x = x;
}

void SwipingPlane::OnReleased() {
  Log("SwipingPlane::OnReleased");
  v3Delta = v3LastPos - v3StartPos;
  // A button that a key activates releases the plane too, which must not repeat the last swipe.
  v3StartPos = v3LastPos;
  mousePosDiff = v3Delta.x;
  if (mousePosDiff != 0) bTranslating = true;
}

void SwipingPlane::OnFrame() {
  HandleKeys();
  if (std::exchange(bTranslating, false)) ResolveSwipe();
}

void SwipingPlane::ResolveSwipe() {
  const float length = std::abs(mousePosDiff);
  const int direction = mousePosDiff < 0 ? 1 : -1;
  int items = 0;
  // With a screen 16 units wide, a swipe of over 2 units turns one item and one of over 12 turns
  // four; a shorter one keeps the target.
  if (length > halfScreenDistance * kSwipe) {
    Log("{}", direction > 0 ? "index incereasing" : "index decereasing");
    items = length > halfScreenDistance * kLongSwipe ? kLongSwipeItems : 1;
  }
  // Forgetting the current item keeps focusToObject from returning early, so a plane dragged too
  // little glides back to its item.
  currentItemIndex = kNoItem;
  FocusItemAt(targetItemIndex + direction * items);
}

void SwipingPlane::FocusItemAt(int index) {
  // The inner max keeps the clamp's bounds in order when there are no items; with five items,
  // index 6 becomes 4.
  targetItemIndex = std::clamp(index, 0, std::max(ItemCount() - 1, 0));
  Log("SwipingPlane targetItemIndex={}", targetItemIndex);
  if (const auto item = GetObjectAtIndex(targetItemIndex)) focusToObject(*item);
}

void SwipingPlane::focusToObject(SceneObject& targetObject) {
  Log("SwipingPlane::focusToObject {}", targetObject.name);
  ShowPageButtons();
  // The indexes decide, not targetObject, so the target index must be set before the call, as
  // FocusItemAt does.
  if (currentItemIndex == targetItemIndex) return;

  MoveToItem(targetObject, kPageSeconds, Ease::OutBack);

  HighlightItem(targetObject);
  const auto found = std::ranges::find(objectsArrayList, Ref<SceneObject>(targetObject));
  if (found != objectsArrayList.end()) currentItemIndex = int(found - objectsArrayList.begin());
  Log("SwipingPlane DONE");
  Schedule(&SwipingPlane::UnsetTweenFlag, kKeysBlockedSeconds);
}

void SwipingPlane::MoveToItem(const SceneObject& item, float seconds, Ease ease) {
  const float scale = item.LocalScale().x;
  // An item at local x 6 with scale 1 sends the plane to x -6; a zero scale sends it to 0 instead
  // of dividing.
  const float x = scale != 0 ? -item.LocalPosition().x / scale : 0;
  isTweening = true;
  tween::Stop(Object());
  tween::MoveAxesTo(Object(), {.x = x}, {.time = seconds, .ease = ease, .owner = this, .onComplete = [this] {
                                           OnDoneTweening();
                                         }});
}

void SwipingPlane::SettleOnTarget() {
  isTweening = false;
  currentItemIndex = targetItemIndex;
}

void SwipingPlane::HighlightItem(const Ref<SceneObject>& item) {
  for (const auto& other : objectsArrayList) {
    if (other) SetActive(other->FindChild("Highlighter"), other == item);
  }
}

void SwipingPlane::ShowPageButtons() {
  SetActive(nextButton, targetItemIndex < ItemCount() - 1);
  SetActive(previousButton, targetItemIndex > 0);
}

void SwipingPlane::HandleKeys() {
  const bool wasTouch = std::exchange(isTouchDetected, Util::IsTouchDetected());
  if (isTouchDetected) return;
  if (wasTouch) HighlightItem(nullptr);

  const Vec2 axes = Input::Axes();
  // The product is positive only when both readings lean the same way: 0.5 after 0.4 counts as
  // held, 0.5 after 0 as new. Vertical moves need a new push, or a held stick would flip the focus
  // each frame; sideways, a held stick pages on whenever isTweening clears.
  isDirectionalButtonHeldDown = axes.x * std::exchange(previousXAxisValue, axes.x) > 0;
  const bool isVerticalHeld = axes.y * std::exchange(previousYAxisValue, axes.y) > 0;
  const bool movesVertically =
      (axes.y != 0 && !isVerticalHeld) || Input::KeyDown(Key::Up) || Input::KeyDown(Key::Down);
  if (movesVertically && backButton) {
    FocusBackButton(!isPageNavActive);
    menu_sounds::Navigate();
  }

  if (!isTweening && (axes.x < 0 || Input::KeyDown(Key::Left))) {
    Log("Left arrow");
    StepTo(currentItemIndex - 1);
  } else if (!isTweening && (axes.x > 0 || Input::KeyDown(Key::Right))) {
    Log("RightArrow");
    // With nothing focused yet the first item is in view, so the second is next.
    StepTo(std::max(currentItemIndex + 1, 1));
  }
  if (Input::SubmitDown() && !GenericDialogController::isDialogVisible) ActivateFocused();
}

void SwipingPlane::FocusBackButton(bool focused) {
  isPageNavActive = focused;
  if (!backButton) return;
  if (focused) {
    backButton->Highlight();
  } else {
    backButton->Unhighlight();
  }
}

void SwipingPlane::StepTo(int index) {
  FocusBackButton(false);
  FocusItemAt(index);
  menu_sounds::Navigate();
}

void SwipingPlane::ActivateFocused() {
  Ref<GenericButton> button = backButton;
  if (!isPageNavActive) {
    // Before an item is focused, submit goes to the target item, which is the first one at the
    // start.
    const auto item = GetObjectAtIndex(currentItemIndex == kNoItem ? targetItemIndex : currentItemIndex);
    button = item ? item->GetComponent<GenericButton>() : nullptr;
  }
  if (button) button->HandleKeyDownFromNonTouch();
}

}  // namespace zorva
