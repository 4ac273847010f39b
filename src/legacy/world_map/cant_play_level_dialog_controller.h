#pragma once

#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// Says why a level of the world map stays locked.
class CantPlayLevelDialogController : public GenericDialogController {
 public:
  using GenericDialogController::Show;

  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text) {
    GenericDialogController::Show(shouldShow, shouldAdjustPosition);
    SetText(text);
  }
};

}  // namespace zorva
