/*
 * Gives buttons, toggles and sliders their behaviour and their looks. Pointer, submit and arrow
 * input ends in onClick, SetIsOn or SetValue, which tell their listeners; the variants without
 * notify only change the value and what shows it. Press animations need no update each frame,
 * because PressDepth works out the current state from the time of the last change.
 */
#include "platform/canvas/controls.h"

#include <cmath>

#include "platform/canvas/events/targets.h"
#include "platform/canvas/inherited.h"

namespace zorva {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.14f;
constexpr Color kHoveredTint{0.95f, 0.95f, 0.95f, 1};
constexpr Color kPressedTint{0.84f, 0.84f, 0.84f, 1};
constexpr Color kDisabledTint{1, 1, 1, 0.45f};
/// The share of a slider's range that one arrow moves it by.
constexpr float kSliderKeyStep = 0.1f;

}  // namespace

bool Selectable::IsInteractable() const { return interactable && Inherited::At(Object()).interactable; }

void Selectable::OnSubmit() {
  const auto* rect = Object().As<RectTransform>();
  const Vec2 center = rect ? rect->ScreenRect().Center() : Vec2(Object().Position());
  // Goes the same way as a pointer's click, so the handlers' own checks for being interactable
  // apply.
  Tell(Object(), &PointerHandler::OnPointerClicked, CanvasPointer{center, center});
}

float Selectable::PressDepth() const {
  const float elapsed = Time::RealNow() - changeTime_;
  // Runs from the depth at the last change. Pressed from 0, it reaches 0.5 after 0.03 seconds;
  // released there, it is back at 0 after another 0.07.
  return Clamp01(depthAtChange_ + (pressed_ ? elapsed / kPressSeconds : -elapsed / kReleaseSeconds));
}

Color Selectable::Tint() const {
  if (!interactable) return kDisabledTint;
  return Lerp(hovered_ ? kHoveredTint : kWhite, kPressedTint, PressDepth());
}

void Selectable::OnActivated() { SetActive(focusRing, false); }

void Selectable::OnDeactivated() {
  hovered_ = pressed_ = false;
  depthAtChange_ = 0;
}

void Selectable::SetPressed(bool pressed) {
  // Has to be read before the two fields below change, or the animation would jump.
  depthAtChange_ = PressDepth();
  changeTime_ = Time::RealNow();
  pressed_ = pressed;
}

void Selectable::Flash() {
  SetPressed(false);
  // Replaces the depth that SetPressed stored, so a full release plays without a press.
  depthAtChange_ = 1;
}

void Button::OnPointerClicked(const CanvasPointer&) {
  if (IsInteractable()) onClick();
}

bool Toggle::IsOn() const { return isOn_; }
void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClicked(const CanvasPointer&) {
  // In a group a toggle goes off only by another going on.
  if (IsInteractable()) SetIsOn(group || !isOn_);
}

void Toggle::OnActivated() {
  Selectable::OnActivated();
  ShowState();
}

void Toggle::Set(bool on, bool notify) {
  // The new state is stored before anyone is told, so handlers already see it. A call that changes
  // nothing still refreshes the visuals and switches the others off.
  const bool changed = std::exchange(isOn_, on) != on;
  ShowState();
  if (on && group) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      // The list is a snapshot and handlers run in between, so both the other toggle and this
      // one's state are checked again each time.
      if (other && other.Get() != this && isOn_) other->Set(false, notify);
    }
  }
  // A handler of one of the others may have changed this one again, and has then told of that.
  if (changed && notify && isOn_ == on) onValueChanged(on);
}

void Toggle::ShowState() {
  SetActive(onVisual, isOn_);
  SetActive(offVisual, !isOn_);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = Object().GetComponentsInChildren<Toggle>(Inactive::Include);
  std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->group.Get() != this; });
  return toggles;
}

// Limited on reading as well, because the range may have changed since the value was stored.
float Slider::Value() const { return Limited(value_); }

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Limited(value);
  ShowValue();
}

bool Slider::OnMove(Vec2i direction) {
  if (direction.x == 0) return false;
  // With a range of 0 to 50, an arrow moves the value by 5.
  SetValue(Value() + float(direction.x) * kSliderKeyStep * (maxValue - minValue));
  return true;
}

void Slider::OnActivated() {
  Selectable::OnActivated();
  ShowValue();
}

float Slider::Limited(float value) const {
  // Unlike std::clamp, this is defined even if the minimum exceeds the maximum, and then gives the
  // minimum.
  return std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
}

void Slider::MoveTo(Vec2 screenPoint) {
  // The track is the parent of whatever moves, or the slider itself if nothing does.
  const Ref<RectTransform> moving = handle ? handle : fill;
  const Ref<SceneObject> track = moving ? moving->Object().Parent() : Ref(Object());
  const auto* rect = track ? track->As<RectTransform>() : nullptr;
  if (!rect || rect->Size().x <= 0 || !IsInteractable()) return;

  const Rect area = rect->LocalRect();
  // With a track from -50 to 150, a point at 0 is a share of 50 / 200 = 0.25. Points beyond the
  // ends are limited by SetValue.
  SetValue(Lerp(minValue, maxValue, (track->ToLocal(Vec3(screenPoint, 0)).x - area.min.x) / area.size.x));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  // The fill stretches from the left end to the share, while the handle has both anchors at the
  // share. Their vertical anchors stay as they are.
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace zorva
