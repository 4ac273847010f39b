/*
 * Slides in with a message when a game of pegs ends and slides out on "OkButton". Its two record
 * labels are looked up at creation, for the game to fill.
 */
#include "legacy/boards/no_more_moves_dialog.h"

#include "foundation/child_component.h"
#include "screens/buttons/generic_button.h"

namespace zorva {

void NoMoreMovesDialog::OnCreate() {
  const auto textOn = [this](std::string_view child) { return ComponentOfChild<TextMesh>(Object(), child); };
  bestNumberOfRemainingPegRichText = textOn("BestNumberOfRemainingPegs");
  previousBestNumberOfRemainingPegRichText = textOn("PreviousBestNumberOfRemainingPegs");
  GenericDialogController::OnCreate();
}

void NoMoreMovesDialog::Show(bool, bool, const std::string& text) {
  SlideToShow();
  SetText(text);
  // The flags are set by hand beside each slide, so both must change together.
  SetDialogVisibleFlags(true);
}

void NoMoreMovesDialog::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "OkButton") {
    SlideToHide();
    SetDialogVisibleFlags(false);
  }
  // The base class gets every click, including the one handled above.
  GenericDialogController::HandleButtonClick(button);
}

}  // namespace zorva
