/*
 * Drives two kinds of canvas dialog through their animators. ConfirmDialog keeps its own isVisible
 * flag and changes it at once, while the animator plays the change; CanvasOptionsDialog keeps no
 * flag and asks the animator instead. For the dialog's own animator, OnCreate does a lookup just
 * where the field is still empty.
 */
#include "screens/dialogs/canvas_dialogs.h"

#include "foundation/util.h"
#include "platform/canvas/graphics.h"

namespace zorva {
namespace {

constexpr std::string_view kOn = "On";
constexpr std::string_view kOff = "Off";
constexpr std::string_view kRunning = "Running";

}  // namespace

void ConfirmDialog::OnCreate() {
  if (!animator) animator = GetComponent<Animator>();
  if (const auto backdrop = FindObject("BlackArea")) blackAreaAnimator = backdrop->GetComponent<Animator>();
}

void ConfirmDialog::Show(const std::string& message) {
  // Finds the text even on a child that is switched off, so the message can be in place before the
  // dialog appears.
  if (const auto text = Object().GetComponentInChildren<Text>(Inactive::Include)) text->text = message;
  Show();
}

void ConfirmDialog::Show() {
  isVisible = true;
  Object().SetActive(true);
  if (blackAreaAnimator) blackAreaAnimator->SetTrigger(kRunning);
  // Clears both requests first, so that an "Off" still waiting from an earlier Hide can't follow
  // the new "On".
  ResetAnimationParameters();
  if (animator) animator->SetTrigger(kOn);
}

void ConfirmDialog::Hide() {
  isVisible = false;
  if (blackAreaAnimator) blackAreaAnimator->SetBool(kRunning, false);
  ResetAnimationParameters();
  if (animator) animator->SetTrigger(kOff);
}

void ConfirmDialog::ResetAnimationParameters() {
  if (!animator) return;
  animator->SetBool(kOn, false);
  animator->SetBool(kOff, false);
}

void CanvasOptionsDialog::OnCreate() {
  if (!dialogAnimator) dialogAnimator = GetComponent<Animator>();
}

void CanvasOptionsDialog::Show() { dialogAnimator->SetTrigger(kRunning); }

void CanvasOptionsDialog::Hide() {
  StopAllRoutines();
  dialogAnimator->SetBool(kRunning, false);
}

bool CanvasOptionsDialog::IsShown() const { return dialogAnimator && dialogAnimator->GetBool(kRunning); }

void CanvasOptionsDialog::SetTextOf(std::string_view childName, const std::string& message) {
  Util::FindInChildren(Object(), childName)->GetComponent<Text>()->text = message;
}

}  // namespace zorva
