/*
 * Compares the input with the state kept from the frame before, and tells the handlers above the
 * hit graphic what changed. Hovering is brought up to date first, then come the press, the drag
 * and the release, and last the wheel, which goes to the hovered objects. A press has two targets,
 * found separately from the same hit: one to click and one to drag. When a drag begins on a
 * different object than the pressed one, the press is lifted and can no longer become a click.
 */
#include "platform/canvas/events/pointer_router.h"

#include <utility>

#include "platform/canvas/controls.h"
#include "platform/canvas/events/targets.h"
#include "platform/canvas/inherited.h"
#include "platform/input.h"

namespace zorva {
namespace {

Selectable* ControlOf(const Ref<SceneObject>& object) { return object ? object->As<Selectable>() : nullptr; }

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void PointerRouter::Update() {
  pointer_.delta = Input::PointerPosition() - pointer_.position;
  pointer_.position = Input::PointerPosition();
  const bool wentDown = Input::PointerDown();
  const bool isHeld = Input::PointerHeld();
  const bool wentUp = Input::PointerUp();
  const Vec2 wheel = Input::Wheel();

  const bool isUsed = pointer_.delta != Vec2(0) || wentDown || wentUp || wheel != Vec2(0);
  // A still pointer is followed while it hovers over something, because that may move or vanish
  // beneath it. The last comparison lets through a press that ended without being reported.
  if (!isUsed && hovered_.empty() && isDown_ == isHeld) return;
  if (isUsed) isFinger_ = !Input::Touches().empty();

  const Ref<SceneObject> hit = EventSystem::HitTest(pointer_.position);
  if (isHeld || !isFinger_) Hover(hit);

  // A press can end unseen, as when the app is left with a finger down. That is no click.
  if (isDown_ && (wentDown || (!isHeld && !wentUp))) Release(nullptr);
  if (wentDown) {
    Press(hit);
  } else if (isDown_ && pointer_.delta != Vec2(0)) {
    Drag();
  }
  // This is no `else` of the press, since a quick tap can go down and up within one frame and
  // still has to click.
  if (isDown_ && !isHeld) Release(hit);

  if (wheel != Vec2(0)) {
    for (const Ref<SceneObject>& object : hovered_) {
      if (object && Inherited::At(*object).interactable) Tell(object, &PointerHandler::OnWheel, wheel);
    }
  }
  // A finger that has left the screen hovers over nothing, but this waits until the release has
  // been told.
  if (isFinger_ && !isHeld) Hover(nullptr);
}

void PointerRouter::Hover(const Ref<SceneObject>& hit) {
  std::vector<Ref<SceneObject>> now;
  for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
    if (object->As<PointerHandler>()) now.push_back(object);
  }
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);

  // Objects in both lists hear nothing, so moving between two children does not make their parent
  // exit and enter again.
  for (const Ref<SceneObject>& object : before) {
    if (Holds(now, object)) continue;
    if (Selectable* control = ControlOf(object)) control->hovered_ = false;
    Tell(object, &PointerHandler::OnPointerExited, pointer_);
  }
  for (const Ref<SceneObject>& object : now) {
    if (Holds(before, object)) continue;
    if (Selectable* control = ControlOf(object)) control->hovered_ = true;
    Tell(object, &PointerHandler::OnPointerEntered, pointer_);
  }
}

void PointerRouter::Press(const Ref<SceneObject>& hit) {
  isDown_ = true;
  pointer_.pressPosition = pointer_.position;
  dragged_ = DragTarget(hit);
  pressed_ = PressTarget(hit);
  // A control that is not interactable swallows the press here; it does not pass to a parent.
  // `DragTarget` climbs past such controls instead.
  if (pressed_ && !AcceptsInput(*pressed_)) pressed_ = nullptr;

  if (Selectable* control = ControlOf(pressed_)) control->SetPressed(true);
  Tell(dragged_, &PointerHandler::OnDragPossible, pointer_);
  Tell(pressed_, &PointerHandler::OnPointerPressed, pointer_);
}

void PointerRouter::Drag() {
  if (!dragged_) return;
  if (!isDragging_) {
    // With a threshold of 10, moving from (100, 100) to (106, 108) is a distance of exactly 10 and
    // begins the drag.
    if (glm::distance(pointer_.position, pointer_.pressPosition) < float(dragThreshold)) return;
    isDragging_ = true;
    if (pressed_ != dragged_) Lift();
    Tell(dragged_, &PointerHandler::OnDragBegun, pointer_);
  }
  Tell(dragged_, &PointerHandler::OnDragMoved, pointer_);
}

void PointerRouter::Release(const Ref<SceneObject>& hit) {
  isDown_ = false;
  const Ref<SceneObject> released = Lift();
  // The press targets are compared, not the graphics, so the pointer may go down on a button's
  // label and up on its background. Without a hit there is no target and so no click.
  if (released && released == PressTarget(hit) && AcceptsInput(*released)) {
    Tell(released, &PointerHandler::OnPointerClicked, pointer_);
  }
  if (std::exchange(isDragging_, false)) Tell(dragged_, &PointerHandler::OnDragEnded, pointer_);
  dragged_ = nullptr;
}

Ref<SceneObject> PointerRouter::Lift() {
  const Ref<SceneObject> lifted = std::exchange(pressed_, nullptr);
  if (Selectable* control = ControlOf(lifted)) control->SetPressed(false);
  Tell(lifted, &PointerHandler::OnPointerLifted, pointer_);
  return lifted;
}

}  // namespace zorva
