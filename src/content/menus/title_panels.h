#pragma once

#include "content/menus/menu_parts.h"

// The pages that the title leads to.

namespace zorva::content {

/// With its dialogs: the reset question and the acknowledgements.
void OptionsPanel(const Menu& menu, ScreenController& screen);
void HelpPanel(const Menu& menu);
/// Asks before the options' "Reset game" erases the player's progress.
void ResetGameDialog(const Menu& menu);

}  // namespace zorva::content
