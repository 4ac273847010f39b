#include "legacy/boards/no_more_moves_dialog.h"

#include "legacy/screen_helpers.h"
#include "screens/buttons/generic_button.h"

namespace zorva {

void NoMoreMovesDialog::OnCreate() {
  const auto textOn = [this](std::string_view child) {
    return legacy::ComponentOf<TextMesh>(Object().FindChild(child));
  };
  bestNumberOfRemainingPegRichText = textOn("BestNumberOfRemainingPegs");
  previousBestNumberOfRemainingPegRichText = textOn("PreviousBestNumberOfRemainingPegs");
  GenericDialogController::OnCreate();
}

void NoMoreMovesDialog::Show(bool, bool, const std::string& text) {
  SlideToShow();
  SetText(text);
  SetDialogVisibleFlags(true);
}

void NoMoreMovesDialog::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "OkButton") {
    SlideToHide();
    SetDialogVisibleFlags(false);
  }
  GenericDialogController::HandleButtonClick(button);
}

}  // namespace zorva
