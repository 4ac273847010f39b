/*
 * Adds a message text and answer buttons to the generic dialog. Each click sends the click
 * message, whichever button it came from; the yes/no dialog stores its answer in isYes first, so
 * that the receiver reads the new one.
 */
#include "screens/dialogs/message_dialog_controller.h"

#include "screens/buttons/generic_button.h"

namespace zorva {

void MessageDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text) {
  GenericDialogController::Show(shouldShow, shouldAdjustPosition);
  if (shouldShow) SetText(text);
}

void MessageDialogController::HandleButtonClick(GenericButton& button) {
  Log("MessageDialogController::HandleButtonClick {}", button.Name());
  if (button.Name() == "OkButton") {
    SlideToHide();
    // SlideToHide moves the dialog but leaves the flags set.
    SetDialogVisibleFlags(false);
  }
  SendClickMessage();
}

void YesNoDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string&) {
  GenericDialogController::Show(shouldShow, shouldAdjustPosition);
  if (shouldShow) isYes = false;
}

void YesNoDialogController::HandleButtonClick(GenericButton& button) {
  isYes = button.Name() == "YesButton";
  MessageDialogController::HandleButtonClick(button);
}

}  // namespace zorva
