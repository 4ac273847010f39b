/*
 * Slides a part of a screen between the place where it was created and the middle of the world.
 * The constructor ties message names to the operations, so `initialAction` can start any of them
 * by name. `Show` and `Hide` update the visible flag and pass their target to `SlideTo`, whose
 * tween calls the matching `onDone` hook at the end; after hiding, that hook switches the object
 * off.
 */
#include "screens/section_controller.h"

#include "platform/tween.h"
#include "screens/buttons/generic_button.h"
#include "screens/navigation/button_controller.h"

namespace zorva {
namespace {

constexpr float kSlideSeconds = 1;

}  // namespace

SectionController::SectionController() {
  Listen(Message<>{"Show"}, &SectionController::Show);
  Listen(Message<>{"Hide"}, &SectionController::Hide);
  Listen(Message<>{"Deactivate"}, &SectionController::Deactivate);
  Listen(Message<>{"ActivateButtonController"}, &SectionController::ActivateButtonController);
  Listen(Message<>{"ShowTitleBoard"}, &SectionController::ShowTitleBoard);
}

// Must be recorded before the first slide, since `Hide` returns here.
void SectionController::OnCreate() { initialPosition = Object().Position(); }

void SectionController::OnStart() {
  if (!initialAction.empty()) Schedule(&SectionController::RunInitialAction, 0);
}

void SectionController::RunInitialAction() {
  // An inactive object is skipped silently; the warning is for a name that nothing listens to.
  if (Object().IsActive() && !Object().Send(Message<>{initialAction})) {
    LogWarning("{} has no initial action named {}", Object().Path(), initialAction);
  }
}

void SectionController::OnFrame() {
  if (ScreenSizeChanged()) AdjustPositions();
}

void SectionController::AdjustPositions() { RecordScreenSize(); }

void SectionController::Show() {
  Object().SetActive(true);
  // `isVisible` starts out true, so without `isFirstAction` the first `Show` would return here and
  // leave the section at its hiding place.
  if (isVisible && !isFirstAction) return;
  isVisible = true;
  startDisplayTime = Time::Now();
  SlideTo({0, 0, initialPosition.z}, &SectionController::onDoneShowing);
}

void SectionController::Hide() {
  if (!isVisible && !isFirstAction) return;
  isVisible = false;
  SlideTo(initialPosition, &SectionController::onDoneHiding);
}

void SectionController::SlideTo(Vec3 position, void (SectionController::*onDone)()) {
  isFirstAction = false;
  // Ends a slide still under way, so that two moves do not pull the object in different
  // directions.
  tween::Stop(Object());
  tween::MoveTo(Object(), position,
                {.time = kSlideSeconds, .owner = this, .onComplete = [this, onDone] { (this->*onDone)(); }});
}

void SectionController::Deactivate() { Object().SetActive(false); }

void SectionController::ActivateButtonController() {
  buttonController = GetComponent<ButtonController>();
  // Without an active button the current highlights stay as they are.
  if (!buttonController || !activeButton) return;
  buttonController->UnhighlightAll();
  buttonController->SetActiveButton(activeButton);
}

bool SectionController::HandleButtonDown(GenericButton& button) {
  Log("SectionController::HandleButtonDown {} clicked", button.Name());
  return false;
}

void SectionController::HandleButtonPreClick(GenericButton&) {
  Log("SectionController::HandleButtonPreClick");
}

void SectionController::HandleButtonClick(GenericButton& button) {
  Log("SectionController::HandleButtonClick {} clicked", button.Name());
}

}  // namespace zorva
