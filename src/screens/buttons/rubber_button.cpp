/*
 * Puts a bounce between an accepted release and the click report. A release or a key starts
 * ZoomIn, and the end of each zoom calls the next step until DoneZoomOut reports. The steps are
 * virtual, also when called through the member pointer, so an override in a subclass takes its
 * place in the chain.
 */
#include "screens/buttons/rubber_button.h"

#include "platform/tween.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr float kBounceScale = 1.05f;
constexpr float kZoomInSeconds = 0.05f;
constexpr float kZoomOutSeconds = 0.1f;

}  // namespace

void RubberButton::OnStart() {
  GenericButton::OnStart();
  // Both zooms aim at multiples of this scale, so a bounce begun during another cannot make the
  // button grow for good.
  mOriginalScale = Object().LocalScale();
}

void RubberButton::OnReleased() {
  Log("RubberButton::OnReleased {}", Name());
  if (!AcceptRelease()) return;
  ZoomIn();
  menu_sounds::Click();
}

void RubberButton::HandleKeyDownFromNonTouch() {
  ReleaseContainerPlane();
  ReportPreClick();
  ZoomIn();
  menu_sounds::Click();
}

void RubberButton::ZoomIn() { Zoom(kBounceScale, kZoomInSeconds, &RubberButton::ZoomOut); }

void RubberButton::ZoomOut() { Zoom(1, kZoomOutSeconds, &RubberButton::onCompleteZoomOut); }

void RubberButton::Zoom(float factor, float seconds, void (RubberButton::*then)()) {
  // On game time a pause would hold up the tween, and with it the click report.
  tween::ScaleAxesTo(Object(), {.x = mOriginalScale.x * factor, .y = mOriginalScale.y * factor},
                     {.time = seconds,
                      .ease = Ease::InSine,
                      .ignoreTimeScale = true,
                      .owner = this,
                      .onComplete = [this, then] { (this->*then)(); }});
}

void RubberButton::onCompleteZoomOut() {
  Log("RubberButton::onCompleteZoomOut");
  DoneZoomOut();
}

void RubberButton::DoneZoomOut() {
  Log("RubberButton::DoneZoomOut scale={} timeScale={}", Object().LocalScale().x, Time::Scale());
  HideDownState();
  ReportClick();
}

}  // namespace zorva
