/*
 * Shows and hides one page of the dialog through its animator. The isShown_ flag changes before
 * the animator is checked, so IsShown also holds for a page without one. Hide leaves the object
 * active; only OnStart deactivates it.
 */
#include "services/consent/gdpr_dialog.h"

namespace zorva {

void GDPRDialog::OnStart() {
  if (!animator) animator = GetComponent<Animator>();
  Hide();
  Object().SetActive(false);
}

void GDPRDialog::Show() {
  isShown_ = true;
  Object().SetActive(true);
  if (!animator) return;
  animator->SetBool("Off", false);
  animator->SetTrigger("On");
}

void GDPRDialog::Hide() {
  isShown_ = false;
  if (!animator) return;
  animator->SetBool("On", false);
  animator->SetTrigger("Off");
}

void GDPRDialog::ResetAnimationParameters() {
  if (!animator) return;
  animator->SetBool("On", false);
  animator->SetBool("Off", false);
}

}  // namespace zorva
