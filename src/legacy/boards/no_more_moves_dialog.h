#pragma once

#include "platform/graphics/renderers.h"
#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// Ends a game of pegs. The game writes its two records itself.
class NoMoreMovesDialog : public GenericDialogController {
 public:
  Ref<TextMesh> bestNumberOfRemainingPegRichText, previousBestNumberOfRemainingPegRichText;

  using GenericDialogController::Show;
  /// Always slides in, whatever the flags say.
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override;
};

}  // namespace zorva
