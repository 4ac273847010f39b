/*
 * Gives the pre-click and click hooks default bodies that only log, so a receiver overrides just
 * those it needs.
 */
#include "screens/i_button_handler.h"

#include "screens/buttons/generic_button.h"

namespace zorva {

void IButtonHandler::HandleButtonPreClick(GenericButton&) { Log("IButtonHandler::HandleButtonPreClick"); }

void IButtonHandler::HandleButtonClick(GenericButton& button) {
  Log("IButtonHandler::HandleButtonClick {}", button.Name());
}

}  // namespace zorva
