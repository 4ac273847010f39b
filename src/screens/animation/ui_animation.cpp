/*
 * Runs one animation of a canvas element. `Play` looks up the components, checks that the type has
 * what it needs, fixes the start value and begins, at once or after the delay. `OnFrame` then
 * applies the eased share of the way until `Finish` either plays again for a loop or ends the
 * animation and raises the event.
 */
#include "screens/animation/ui_animation.h"

#include <array>

#include "foundation/ui_utilities.h"
#include "screens/animation/with_axis.h"

namespace zorva {
namespace {

using Type = UIAnimation::Type;

constexpr int kAboutZ = 2;
// In the order of `Type`, which indexes it.
constexpr std::array kTypeNames = {"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                                   "Width",     "Height",    "Color",  "Alpha"};

/// The axis of the position, scale or size that a type animates.
int AxisOf(Type type) {
  return type == Type::PositionY || type == Type::ScaleY || type == Type::Height ? 1 : 0;
}

}  // namespace

void UIAnimation::OnStart() {
  if (playOnStart) Play();
}

void UIAnimation::Play() {
  Init();
  if (!Check()) return;
  if (useCurrentFrom && type == Type::Color) {
    fromColor = graphic->color;
  } else if (useCurrentFrom) {
    fromValue = CurrentValue();
  }
  if (startOnFirstFrame) Apply(0);
  if (startDelay > 0) {
    // Until `Begin` runs, a first play isn't counted as playing, so `OnFrame` passes it by.
    Run(BeginAfterDelay());
  } else {
    Begin();
  }
}

void UIAnimation::Init() {
  rectT = GetComponent<RectTransform>();
  graphic = GetComponent<Graphic>();
  canvasGroup = GetComponent<CanvasGroup>();
  if (type == Type::Alpha && !canvasGroup) {
    canvasGroup = Object().Add<CanvasGroup>();
    canvasGroup->blocksRaycasts = false;
    // `DestroyAnimation` removes the group only if it was added here.
    canvasGroupAdded = true;
  }
}

bool UIAnimation::Check() const {
  const auto has = [this](const auto& element, std::string_view what) {
    if (!element) LogError("UIAnimation {} can't play: {} has no {}", kTypeNames[size_t(type)], Name(), what);
    return bool(element);
  };
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
    case Type::Width:
    case Type::Height:
      return has(rectT, "canvas rectangle");
    case Type::Color:
      return has(graphic, "canvas graphic");
    case Type::Alpha:
      return has(canvasGroup, "canvas group");
    default:
      // Scale and rotation belong to the object itself, so they need no component.
      return true;
  }
}

Routine UIAnimation::BeginAfterDelay() {
  co_await Seconds(startDelay);
  Begin();
}

void UIAnimation::Begin() {
  isPlaying = true;
  elapsedTime = 0;
}

void UIAnimation::OnFrame() {
  if (!isPlaying) return;
  elapsedTime += Time::Delta();
  // Capped, so the last frame lands on the end: 0.6 of 0.5 seconds counts as 1. A duration of 0
  // goes there at once without a division.
  Apply(duration > 0 ? std::min(elapsedTime, duration) / duration : 1);
  if (elapsedTime >= duration) Finish();
}

void UIAnimation::Finish() {
  isPlaying = false;
  if (loopType == LoopType::None) {
    // Before the event, so that a callback that asks a factory for the same type gets a new
    // animation, not this one.
    if (destroyOnFinish) DestroyAnimation();
    OnAnimationFinished(Object());
    return;
  }
  if (loopType == LoopType::Reverse) {
    // Otherwise `Play` would read the start value anew and overwrite the swapped one.
    useCurrentFrom = false;
    UIUtilities::SwapValue(fromValue, toValue);
    UIUtilities::SwapValue(fromColor, toColor);
  }
  Play();
}

void UIAnimation::DestroyAnimation() {
  // Keeps `GetAnimation` from handing it out while it waits to be removed.
  isDestroyed = true;
  isPlaying = false;
  Destroy(*this);
  // At once, so that a fade begun by the finish callback does not take over a group that is about to go.
  if (canvasGroupAdded) DestroyNow(canvasGroup);
}

float UIAnimation::Eased(float share) const {
  switch (style) {
    case Style::EaseIn:
      return UIUtilities::EaseIn(share);
    case Style::EaseOut:
      return UIUtilities::EaseOut(share);
    case Style::Custom:
      return animationCurve.Evaluate(share);
    default:
      return share;
  }
}

void UIAnimation::Apply(float share) {
  const float t = Eased(share);
  if (type == Type::Color) {
    graphic->color = Lerp(fromColor, toColor, t);
  } else {
    // Unclamped, so a custom curve may overshoot: from 0 to 10, 1.2 gives 12.
    SetValue(LerpUnclamped(fromValue, toValue, t));
  }
}

float UIAnimation::CurrentValue() const {
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
      return rectT->AnchoredPosition()[AxisOf(type)];
    case Type::ScaleX:
    case Type::ScaleY:
      return Object().LocalScale()[AxisOf(type)];
    case Type::Width:
    case Type::Height:
      return rectT->SizeDelta()[AxisOf(type)];
    case Type::RotationZ:
      return Object().LocalEulerAngles().z;
    default:
      // Only Alpha gets here, as `Play` treats Color apart.
      return canvasGroup->alpha;
  }
}

void UIAnimation::SetValue(float value) {
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
      // Just one axis changes, so animations of X and Y can run side by side.
      rectT->SetAnchoredPosition(WithAxis(rectT->AnchoredPosition(), AxisOf(type), value));
      break;
    case Type::ScaleX:
    case Type::ScaleY:
      Object().SetLocalScale(WithAxis(Object().LocalScale(), AxisOf(type), value));
      break;
    case Type::Width:
    case Type::Height:
      rectT->SetSizeDelta(WithAxis(rectT->SizeDelta(), AxisOf(type), value));
      break;
    case Type::RotationZ:
      Object().SetLocalEulerAngles(WithAxis(Object().LocalEulerAngles(), kAboutZ, value));
      break;
    default:
      // The group was checked when play began and may have been destroyed since.
      if (canvasGroup) {
        canvasGroup->alpha = value;
      } else {
        Log("Canvas Group Null: {}", Name());
      }
  }
}

}  // namespace zorva
