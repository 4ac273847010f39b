#pragma once

#include <vector>

#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// A dialog whose children are pages, of which it shows one by name while the game is paused. A tap on its
/// own collider closes it.
class TutorialDialogsController : public GenericDialogController {
 public:
  using GenericDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view pageName);
  /// Also lets the game go on.
  void Hide() override;

  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override { optionsDialog = FindObject("OptionsDialog"); }
  void OnStart() override;
  void OnFrame() override;
  void OnReleased() override;
  void OnZoneEntered3D(Collider& other) override;
  bool HasBeenRead() const;

  std::vector<Ref<SceneObject>> pages;
  float timeWhenShown = 0;
  /// Never reset, so only the very first tap is ever held back.
  int mouseClickCount = 0;
  Ref<SceneObject> optionsDialog;
};

}  // namespace zorva
