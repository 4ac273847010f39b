/*
 * Finds, adds and sets up the animations of an object. The named factories all lead through
 * `CreateAnimation` or `CreateColorAnimation` to `CreateUIAnimation`, which reuses the object's
 * animation of that type or adds one. They only fill in its fields, so a new animation stands
 * still until `Play`. The last functions work on all of an object's animations, or on those with
 * one id.
 */
#include "screens/animation/ui_animation.h"

namespace zorva {

// `nullopt` stands for the value that the element has when `Play` is called, not now.
UIAnimation& UIAnimation::PositionX(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::PositionX, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::PositionX(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::PositionX, from, to, duration);
}

UIAnimation& UIAnimation::PositionY(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::PositionY, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::PositionY(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::PositionY, from, to, duration);
}

// The rectangle only leads to its object, whose local scale is animated.
UIAnimation& UIAnimation::ScaleX(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::ScaleX, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::ScaleX(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::ScaleX, from, to, duration);
}

UIAnimation& UIAnimation::ScaleY(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::ScaleY, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::ScaleY(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::ScaleY, from, to, duration);
}

// The angle runs straight from one number to the other, without looking for the shorter turn: from
// 350 to 10 it is 180 half way.
UIAnimation& UIAnimation::RotationZ(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::RotationZ, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::RotationZ(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::RotationZ, from, to, duration);
}

UIAnimation& UIAnimation::Width(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::Width, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::Width(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::Width, from, to, duration);
}

UIAnimation& UIAnimation::Height(RectTransform& rect, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::Height, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::Height(RectTransform& rect, float from, float to, float duration) {
  return CreateAnimation(rect.Object(), Type::Height, from, to, duration);
}

// The object needs no canvas group; `Init` adds one when it plays.
UIAnimation& UIAnimation::Alpha(SceneObject& object, float to, float duration) {
  return CreateAnimation(object, Type::Alpha, std::nullopt, to, duration);
}
UIAnimation& UIAnimation::Alpha(SceneObject& object, float from, float to, float duration) {
  return CreateAnimation(object, Type::Alpha, from, to, duration);
}

UIAnimation& UIAnimation::Color(Graphic& graphic, zorva::Color to, float duration) {
  return CreateColorAnimation(graphic.Object(), std::nullopt, to, duration);
}
UIAnimation& UIAnimation::Color(Graphic& graphic, zorva::Color from, zorva::Color to, float duration) {
  return CreateColorAnimation(graphic.Object(), from, to, duration);
}

UIAnimation& UIAnimation::CreateAnimation(SceneObject& target, Type type, std::optional<float> from, float to,
                                          float duration) {
  UIAnimation& animation = CreateUIAnimation(target, type, duration);
  // Set either way, since a reused animation may hold the other setting. What counts is whether
  // `from` is given, so a start of 0 is kept.
  animation.useCurrentFrom = !from;
  // Without `from`, `Play` replaces the 0.
  animation.fromValue = from.value_or(0);
  animation.toValue = to;
  return animation;
}

UIAnimation& UIAnimation::CreateColorAnimation(SceneObject& target, std::optional<zorva::Color> from,
                                               zorva::Color to, float duration) {
  UIAnimation& animation = CreateUIAnimation(target, Type::Color, duration);
  animation.useCurrentFrom = !from;
  // Without `from`, `Play` replaces this with the graphic's colour.
  animation.fromColor = from.value_or(kClear);
  animation.toColor = to;
  return animation;
}

// A reused animation keeps its loop, style, delay and id from before. If it is running, the new
// values count at once, but its time starts over only with `Play`.
UIAnimation& UIAnimation::CreateUIAnimation(SceneObject& target, Type type, float duration) {
  UIAnimation& animation = GetUIAnimation(target, type);
  animation.duration = duration;
  animation.destroyOnFinish = true;
  return animation;
}

UIAnimation& UIAnimation::GetUIAnimation(SceneObject& target, Type type) {
  if (const Ref<UIAnimation> existing = GetAnimation(target, type)) return *existing;
  auto& added = target.Add<UIAnimation>();
  // A new component is of type PositionX until told otherwise.
  added.type = type;
  return added;
}

Ref<UIAnimation> UIAnimation::GetAnimation(const SceneObject& target, Type type) {
  for (const Ref<UIAnimation>& animation : target.GetComponents<UIAnimation>()) {
    // One that is being destroyed can still be among the components, and must not be reused.
    if (animation->type == type && !animation->isDestroyed) return animation;
  }
  return nullptr;
}

std::vector<Ref<UIAnimation>> UIAnimation::GetAnimationsById(const SceneObject& target, std::string_view id) {
  auto animations = target.GetComponents<UIAnimation>();
  std::erase_if(animations, [&](const Ref<UIAnimation>& animation) { return animation->id != id; });
  return animations;
}

void UIAnimation::PlayAllById(const SceneObject& target, std::string_view id) {
  for (const Ref<UIAnimation>& animation : GetAnimationsById(target, id)) animation->Play();
}

// Elements stay as they are; the animations are neither destroyed nor reported as finished.
void UIAnimation::StopAllById(const SceneObject& target, std::string_view id) {
  for (const Ref<UIAnimation>& animation : GetAnimationsById(target, id)) animation->Stop();
}

// No finish event is raised, and canvas groups that the animations added go with them.
void UIAnimation::DestroyAllAnimations(const SceneObject& target) {
  for (const Ref<UIAnimation>& animation : target.GetComponents<UIAnimation>()) animation->DestroyAnimation();
}

}  // namespace zorva
