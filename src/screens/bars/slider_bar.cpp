/*
 * Turns a pointer drag into a bar's value and draws it as a scaled and tinted child sprite, a held
 * animation pose or the fill of a canvas image. Each frame of a drag stores the value, broadcasts
 * it and redraws, while SetValue redraws without broadcasting. Both paths end in the virtual
 * UpdateBar, where the canvas variant puts its own drawing.
 */
#include "screens/bars/slider_bar.h"

#include "foundation/child_component.h"
#include "platform/animator.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/physics3d.h"
#include "platform/tween.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr float kFillSeconds = 0.25f;

}  // namespace

void SliderBar::OnCreate() {
  cam = FindCamera();
  thumb = Object().FindChild("Thumb");
  bar = ComponentOfChild<SpriteRenderer>(Object(), "Bar");
  if (bar) scalingFactor = bar->Object().LocalScale();
}

// A camera on the bar's own object wins. Otherwise the main camera is replaced by the last
// matching "GUI" camera, since the loop does not stop at the first.
Ref<Camera> SliderBar::FindCamera() const {
  if (Ref<Camera> own = GetComponent<Camera>()) return own;
  Ref<Camera> found = Camera::Main();
  for (const Ref<Camera>& camera : FindComponents<Camera>()) {
    if (camera->orthographic && camera->Name().starts_with("GUI")) found = camera;
  }
  return found;
}

void SliderBar::OnFrame() {
  if (!isInteractable) return;
  if (Input::PointerHeld()) {
    // Once grabbed, the thumb stays grabbed until release, even when the pointer slips off it.
    isDragged = isDragged || GrabsThumb();
    if (isDragged) FollowPointer();
  } else if (std::exchange(isDragged, false) && Name().find("Music") == std::string::npos) {
    // The exchange clears the drag, so the click sounds once for each drag.
    menu_sounds::Click();
  }
}

bool SliderBar::GrabsThumb() const {
  const auto hit = Physics3D::Raycast(cam->ScreenPointToRay(Input::PointerPosition()));
  if (!hit) return false;
  Log("SliderBar::Update on {} - {} is clicked by mouse ", Name(), hit->collider->Name());
  return thumb == hit->collider->Object();
}

void SliderBar::FollowPointer() {
  const float offset = cam->ScreenToWorldPoint(Input::PointerPosition()).x - Object().Position().x;
  const float width = WorldWidth();
  // With a width of 4 and a maxValue of 100, an offset of 3 gives 75, and an offset of 5 is held
  // at 100.
  value = width > 0 ? maxValue * Clamp01(offset / width) : 0;
  Broadcast(Message<float>{messageToSend}, value);
  UpdateBar();
}

float SliderBar::WorldWidth() const { return GetComponent<Collider>()->WorldBounds().size.x; }

void SliderBar::SetValue(float newValue) {
  value = newValue;
  UpdateBar();
}

void SliderBar::UpdateBar() {
  value = std::max(value, 0.0f);
  if (maxValue <= 0) return;
  if (!animationName.empty()) {
    ShowByAnimation();
  } else if (bar) {
    ShowOn(*bar, GetNormalizedValue(), scalingFactor.x);
  }
}

void SliderBar::ShowByAnimation() {
  const Ref<Animator> animator = GetComponent<Animator>();
  // The state runs against the value: 25 of 100 passes 0.75, and a full bar passes 0.
  animator->Play(animationName, 1 - GetNormalizedValue());
  animator->SetEnabled(false);

  const float scale = Object().WorldScale().x;
  if (!thumb || scale == 0) return;
  const Vec3 position = thumb->LocalPosition();
  // Dividing by the world scale turns a world length into a local one: width 4, half full, at
  // scale 2 puts the thumb at 1.
  thumb->SetLocalPosition({WorldWidth() * GetNormalizedValue() / scale, position.y, position.z});
}

void CanvasProgressBar::UpdateBar() {
  // A bar that was never set shows as empty.
  previousValue = value = std::max(value, 0.0f);
  // With fills from 0.2 to 0.8, a half-full bar gives 0.3 here and a final fill of 0.5.
  const float amount = GetNormalizedValue() * (maxFillAmount - minFillAmount);
  if (!shouldUseTween) {
    OnAnimationUpdated(minFillAmount + amount);
    return;
  }
  Log("CanvasProgressBar::UpdateBar amount={}", amount);
  // Starting from the fill now on screen lets a new value take over in mid-tween without a jump.
  const float from = std::max(GetComponent<Image>()->fillAmount, minFillAmount);
  tween::Stop(Object());
  tween::ValueTo(
      Object(), from, minFillAmount + amount, [this](float fill) { OnAnimationUpdated(fill); },
      {.time = kFillSeconds, .owner = this, .onComplete = [this] { onAnimationCompleteCallBack(); }});
}

void CanvasProgressBar::OnAnimationUpdated(float fill) { GetComponent<Image>()->fillAmount = fill; }

}  // namespace zorva
