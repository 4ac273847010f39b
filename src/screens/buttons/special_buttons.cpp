/*
 * Varies the bouncing button by replacing single steps of its chain. Some overrides cut the bounce
 * short, some give its last step another task, and one moves the report to the press. What the
 * handler still hears depends on whether an override goes on to the base step.
 */
#include "screens/buttons/special_buttons.h"

#include "legacy/world_map/world_select_screen_controller.h"
#include "platform/log.h"
#include "screens/dialogs/options_dialog_controller.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr float kInfoFlashSeconds = 0.15f;

}  // namespace

void InfoButton::OnPressed() {
  if (WorldSelectScreenController::isVideoPlaying) return;
  RubberButton::OnPressed();
  // The base press may have shown this layer, but here it lights up only after an accepted tap.
  HideDownState();
}

void InfoButton::OnReleased() {
  if (!WorldSelectScreenController::isVideoPlaying) RubberButton::OnReleased();
}

// No tween starts, and the scheduled step is this class's empty DoneZoomOut, so both layers stay
// on.
void InfoButton::ZoomIn() {
  ShowDownState();
  Highlight();
  Schedule(&InfoButton::DoneZoomOut, kInfoFlashSeconds);
}

void OptionsButton::OnCreate() {
  RubberButton::OnCreate();
  if (!optionsDialog) optionsDialog = FindObject("OptionsDialog");
}

void OptionsButton::DoneZoomOut() {
  Log("OptionsButton:DoneZoomOut");
  HideDownState();
  if (!optionsDialog) return;
  if (const auto options = optionsDialog->GetComponent<OptionsDialogController>()) options->Show(true);
}

void CloseDialogButton::DoneZoomOut() {
  Log("CloseDialogButton::DoneZoomOut");
  if (dialog) {
    if (const auto controller = dialog->GetComponent<GenericDialogController>()) {
      // The dialog is hidden and switched off before the base step reports, so the handler finds
      // it already closed.
      controller->HideWithoutAnimation();
    }
    dialog->SetActive(false);
  }
  RubberButton::DoneZoomOut();
}

void SelectableButton::OnCreate() {
  RubberButton::OnCreate();
  selectedStateLayer = Object().FindChild("SelectedState");
  HideSelectedState();
}

void SelectableButton::OnPressed() {
  Log("SelectableButton::OnPressed {}", Name());
  menu_sounds::Click();
  // This class's ZoomIn goes straight to the base DoneZoomOut, which reports the click.
  ZoomIn();
}

}  // namespace zorva
