#pragma once

#include "screens/buttons/toggle_button.h"
#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// The options dialog of the collider-button screens. The game is paused while it is open.
class OptionsDialogController : public GenericDialogController {
 public:
  using GenericDialogController::Show;
  virtual void Show(bool shouldShow);

  void TurnOnMusic(bool on);
  void TurnOnSound(bool on);
  void TriggerUnpause();

  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Return works the focused button; it never dismisses this dialog.
  void OnFrame() override {}

 private:
  void FindToggles();
  /// What a button does before the dialog closes; empty for one that leaves it open.
  std::function<void()> ActionOf(std::string_view buttonName);

  Ref<ToggleButton> mSoundToggle, mMusicToggle;
};

}  // namespace zorva
