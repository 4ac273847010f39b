#pragma once

#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// The dialog after a lost level. It answers "QuitButton"; restarting is left to the level.
class LostLevelDialogController : public GenericDialogController {
 public:
  using GenericDialogController::Show;
  /// The message is not used.
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& message);
  void SetMessage() {}  ///< Deliberately inert.

  void HandleButtonClick(GenericButton& button) override;
};

}  // namespace zorva
