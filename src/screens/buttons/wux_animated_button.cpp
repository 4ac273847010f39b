/*
 * Holds a click back until its press animation has got going. A touch release and a key press both
 * call Animate, which sets the animator's trigger and schedules two calls: TriggerButtonDown after
 * 0.1 s to report the click, and DoneAnimating after 0.5 s to tidy up the animator. Without an
 * animator the click still comes, with the same delay.
 */
#include "screens/buttons/wux_animated_button.h"

#include "foundation/child_component.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr std::string_view kPressed = "Pressed";
constexpr float kClickDelay = 0.1f;
constexpr float kAnimationSeconds = 0.5f;

}  // namespace

void WuxAnimatedButton::OnCreate() {
  GenericButton::OnCreate();
  m_animator = Object().GetComponentInChildren<Animator>();
}

void WuxAnimatedButton::OnActivated() {
  if (m_animator) m_animator->ResetTrigger(kPressed);
}

void WuxAnimatedButton::OnReleased() {
  Log("WuxAnimatedButton::OnReleased {}", Name());
  if (!AcceptRelease()) return;
  Animate();
  menu_sounds::Click();
}

void WuxAnimatedButton::HandleKeyDownFromNonTouch() {
  ReleaseContainerPlane();
  ReportPreClick();
  Animate();
  menu_sounds::Click();
}

void WuxAnimatedButton::Animate() {
  Log("WuxAnimatedButton::Animate");
  if (m_animator) m_animator->SetTrigger(kPressed);
  Schedule(&WuxAnimatedButton::DoneAnimating, kAnimationSeconds);
  Schedule(&WuxAnimatedButton::TriggerButtonDown, kClickDelay);
}

void WuxAnimatedButton::TriggerButtonDown() {
  Log("WuxAnimatedButton::TriggerButtonDown timeScale={}", Time::Scale());
  HideDownState();
  ReportClick();
  // An inner button of this same class starts its own delay here, so its click comes about 0.2 s
  // after the outer press.
  if (const auto inner = ComponentOfChild<GenericButton>(Object(), "Container")) {
    inner->HandleKeyDownFromNonTouch();
  }
}

void WuxAnimatedButton::DoneAnimating() {
  if (!m_animator) return;
  m_animator->ResetTrigger(kPressed);
  m_animator->Object().SetLocalScale(Vec3(1));
}

}  // namespace zorva
