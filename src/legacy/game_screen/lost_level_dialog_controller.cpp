/*
 * Shows or hides through the base dialog, then sets the active button, and leads "QuitButton" to
 * the title scene through the loading screen.
 */
#include "legacy/game_screen/lost_level_dialog_controller.h"

#include "platform/log.h"
#include "screens/buttons/generic_button.h"
#include "screens/navigation/button_controller.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {

void LostLevelDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string&) {
  GenericDialogController::Show(shouldShow, shouldAdjustPosition);
  // Runs on hiding as well as on showing, and is skipped when the dialog has no button controller.
  if (buttonController) buttonController->SetActiveButton(activeButton);
}

void LostLevelDialogController::HandleButtonClick(GenericButton& button) {
  Log("LostLevelDialogController HandleButtonClick");
  if (button.Name() == "QuitButton") LoadingScreenController::LoadThrough(kTitleScene);
}

}  // namespace zorva
