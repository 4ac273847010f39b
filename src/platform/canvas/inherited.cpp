/*
 * Folds clip, alpha, input flags and visibility from the root down to one object. At climbs the
 * parents by recursion, and Into then adds one object's components per level on the way back.
 */
#include "platform/canvas/inherited.h"

#include "platform/device.h"

namespace zorva {

Inherited Inherited::At(const SceneObject& object) {
  const Ref<SceneObject> parent = object.Parent();
  return (parent ? At(*parent) : Inherited{.clip = {Vec2(0), Display::Size()}}).Into(object);
}

Inherited Inherited::Into(const SceneObject& child) const {
  Inherited result = *this;
  if (const auto* group = Working<CanvasGroup>(child)) {
    result.alpha *= Clamp01(group->alpha);
    result.interactable &= group->interactable;
    result.blocksRaycasts &= group->blocksRaycasts;
  }
  // A working mask without a RectTransform leaves the inherited clip alone; nested masks can only
  // narrow it.
  if (const auto* rect = Working<RectMask>(child) ? child.As<RectTransform>() : nullptr) {
    result.clip = clip.Intersection(rect->ScreenRect());
  }
  if (const auto* canvas = child.As<Canvas>()) result.shown &= canvas->IsEnabled();
  return result;
}

bool IsSortedApart(const SceneObject& object) {
  const auto* canvas = object.As<Canvas>();
  return canvas && canvas->overrideSorting;
}

}  // namespace zorva
