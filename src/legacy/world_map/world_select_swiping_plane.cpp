/*
 * Slides the plane to the focused object and moves the highlight among its buttons, the highlight
 * first, so that it is renewed even when the target index is already current.
 */
#include "legacy/world_map/world_select_swiping_plane.h"

#include "legacy/screen_helpers.h"
#include "legacy/world_map/world_button.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace zorva {
namespace {

constexpr float kPageSeconds = 0.5f;
constexpr float kKeysBlockedSeconds = 0.4f;
/// A key that is held down would otherwise race through the pages.
constexpr float kHeldKeyBlockedSeconds = 0.6f;

}  // namespace

void WorldSelectSwipingPlane::focusToObject(SceneObject& targetObject) {
  HighlightWorldButtonOn(targetObject);
  if (targetItemIndex == currentItemIndex) return;

  // Asked before the new move begins, so that it tells of an earlier slide still under way.
  const bool isRacing = tween::IsRunning(Object()) && isDirectionalButtonHeldDown;
  currentItemIndex = targetItemIndex;
  MoveToItem(targetObject, kPageSeconds, Ease::Linear);
  // At 0.4 seconds the flag clears 0.1 before the 0.5-second slide ends; at 0.6, for a held key,
  // 0.1 after it.
  Reschedule(&WorldSelectSwipingPlane::SetTweenFlagToFalse,
             isRacing ? kHeldKeyBlockedSeconds : kKeysBlockedSeconds);
}

void WorldSelectSwipingPlane::HighlightWorldButtonOn(const SceneObject& targetObject) {
  for (const auto& item : objectsArrayList) {
    const auto button = legacy::ComponentOf<WorldButton>(item);
    if (!button) continue;
    if (item.Get() == &targetObject) {
      button->Highlight();
    } else {
      button->Unhighlight();
    }
  }
}

void WorldSelectSwipingPlane::OnDoneTweening() {
  Log("OnDoneTweening");
  SwipingPlane::OnDoneTweening();
}

}  // namespace zorva
