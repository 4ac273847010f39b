#pragma once

#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// A dialog that its "OkButton" slides away.
class MessageDialogController : public GenericDialogController {
 public:
  using GenericDialogController::Show;
  virtual void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);

  void HandleButtonClick(GenericButton& button) override;
};

/// A question. "YesButton" and "NoButton" leave it open: the receiver of its click message reads `isYes` and
/// closes it.
class YesNoDialogController : public MessageDialogController {
 public:
  bool isYes = false;

  using MessageDialogController::Show;
  /// The question is the scene's own, so the text is not used.
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text) override;

  void HandleButtonClick(GenericButton& button) override;
};

}  // namespace zorva
