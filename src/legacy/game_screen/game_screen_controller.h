#pragma once

#include <string_view>

#include "screens/screen_controller.h"

namespace zorva {

class Camera;
class EndLevelDialogController;
class GGUIButton;
class LostLevelDialogController;
class OptionsDialogController;
class TutorialDialogsController;
class YesNoDialogController;

/// The screen of a level that is driven by the game event bus. It starts the game once every awaited object
/// has started, pauses with the bus, and opens the scene's dialogs, any of which may be missing.
class GameScreenController : public ScreenController {
 public:
  static inline Ref<GameScreenController> instance;

  /// Deliberately inert: the bus keeps the list that counts.
  std::vector<std::string> startedObjectNamesToWaitFor;

  /// Shows the tutorial page of that name, pauses, and remembers that it was seen.
  void ShowTutorial(std::string_view sectionName);
  void ShowOneTimeOnlyTutorial(std::string_view sectionName);

  using ScreenController::Pause;
  /// Leaves the time scale alone.
  void Pause();
  void Unpause();

  void ShowGameWinScreen();
  void ShowGameLostScreen();
  void ShowLostLevelDialogAfterDelay();
  static void HideKeypadButtons();

  // For the scene's dialogs and immediate-mode buttons.
  void OnUnpauseButtonClicked();
  void OnExitButtonClicked();
  void YesNoDialogClosed();
  void OnVideoAdFinished(bool adWasShown);
  // Deliberately inert.
  void QuitCalledFromOptionDialog() {}
  void OnGameWinScreenClosed() {}

  void HandleButtonClick(GenericButton& button) override;
  void AdjustPositions() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDeactivated() override { Unsubscribe(); }
  void OnDestroyed() override;

  // The bus's events.
  void OnObjectStartedEvent(Ref<SceneObject> object);
  void OnAllAwaitedObjectsStarted();
  void GameStart() { Unpause(); }
  void GamePause() { Pause(); }
  void GameUnpause() { Unpause(); }
  void GameOverWin();
  void GameOverLost();
  // Deliberately inert.
  void BossDefeat() {}
  void GameInitialize() {}

  struct Subscription;
  static std::vector<Subscription> Subscriptions();
  void Subscribe();
  void Unsubscribe();

  void AllowForOverscan(Camera& camera);
  void SetUpUnpauseButton();
  void RequestTimedBanner();
  void HandleBackKey();
  void ToggleOptions();
  void HideOptions();
  void LogGameOverScreen() const;

  Ref<YesNoDialogController> yesNoDialogController;
  Ref<TutorialDialogsController> tutorialDialogController;
  Ref<LostLevelDialogController> lostLevelDialogController;
  Ref<EndLevelDialogController> endLevelDialogController;
  Ref<OptionsDialogController> optionsDialogController;
  Ref<GGUIButton> unpauseButton;
  Ref<SceneObject> gameOverScreen, gameOverText, pausedText;
  int bestScore = 0;
  /// 0 until the one timed banner has been asked for.
  float lastBannerAdDIsplayTime = 0;
  /// The main camera's size once the margin for a TV is on it.
  float overscannedSize_ = 0;
};

}  // namespace zorva
