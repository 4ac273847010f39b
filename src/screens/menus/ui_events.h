#pragma once

#include <string>

#include "platform/canvas/controls.h"

namespace zorva {

/// A menu scene's hub for canvas dialogs: it shows and hides them and counts those that are open. It also
/// broadcasts the volumes, resets the game and leaves the app. A dialog that the scene lacks is skipped.
class UIEvents : public Component {
 public:
  static inline Ref<UIEvents> instance;

  // Each holds a `ConfirmDialog`. One that is left empty is looked up by name.
  Ref<SceneObject> messageDialog, acknowledgementDialog, exitConfirmDialog, resetGameConfirmDialog;
  Ref<SceneObject> deadEndDialog, cantPlayLevelDialog;
  /// Holds a `CanvasOptionsDialog`.
  Ref<SceneObject> optionsDialog;
  // From 0 to 1.
  Ref<Slider> effectsSlider, musicSlider;

  /// After one of its buttons, a dialog counts for half a second more, so that the same tap can't also work
  /// what lies behind it.
  int visibleDialogCount = 0;

  void ShowHelpDialog();
  void ShowMessageDialog(const std::string& message);
  void HideMessageDialog() { HideMessageDialog(messageDialog); }
  void HideMessageDialog(const Ref<SceneObject>& dialog);
  void ShowCantPlayLevelDialog();
  void ShowBuyDialog();
  void ShowAcknowlegmentDialog();
  void HideAcknowlegmentDialog();
  void ShowDeadEndDialog();
  void HideDeadEndDialog() { HideMessageDialog(deadEndDialog); }
  void ShowResetGameConfirmDialog();
  void HideResetGameConfirmDialog();
  void HideExitGameDialog() { HideMessageDialog(exitConfirmDialog); }
  void ShowOptionsDialog();
  /// Leaves the app at once, without asking.
  void ShowExitConfirmDialog();
  /// For the back key: closes a message, a question or the options dialog that is open, and says whether
  /// there was one.
  bool DismissPrompt();

  // The dialogs' buttons, told apart by the names of their objects.
  void ResetGameConfirmDialogEvent(const Ref<SceneObject>& value);
  void ExitConfirmDialogEvent(const Ref<SceneObject>& value);
  void AcknowledgementDialogEvent(const Ref<SceneObject>& value);
  void DelayDecreasingVisibleDialogCount();

  void ChangeMusicLevel(const Ref<Slider>& slider);
  void ChangeEffectsLevel(const Ref<Slider>& slider);
  void TurnOnMusic(bool turnOn);
  void TurnOnSound(bool turnOn);
  void PlayClickSound();

  void LoadTitleScreen();
  Routine LoadSceneAsync(std::string sceneName);
  void OnWebsiteButtonClicked();

  // Deliberately inert but for their click.
  void ResetTheGame();
  void LoadHowToPlayScene() { PlayClickSound(); }
  void LoadWorldsScene() { PlayClickSound(); }

 private:
  void OnCreate() override;
  void OnStart() override;

  /// Shows and counts it; false when the scene lacks it.
  bool Open(const Ref<SceneObject>& dialog);
  /// The same for a dialog that also keeps the keys from the collider buttons.
  void OpenModal(const Ref<SceneObject>& dialog);
  void CloseModal(const Ref<SceneObject>& dialog);
  void CloseAfterButton(const Ref<SceneObject>& dialog);
  void DecreaseVisibleDialogCount();
  template <class AudioToggle>
  void SwitchOnToggles() const;

  Ref<SceneObject> helpDialog, sellCollectibleDialog, buyDialog, levelSelectBoardController;
};

}  // namespace zorva
