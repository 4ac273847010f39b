#pragma once

#include <string>

#include "levelselect/zorva_snap_scroll_rect.h"
#include "screens/screen_controller.h"

namespace zorva {

class ScreenUIManager;
class UIAnimation;

/// Runs the level-select scene: first the stages and the continue button, then a stage's grid of levels.
class ZORVALevelSelectSceneController : public ScreenController {
 public:
  /// Without it the scene opens on the grid of the game state's `activeStageName`.
  bool ENABLE_STAGE_SELECT = true;
  Ref<SceneObject> stageSelectSection, levelSelectSection;
  Ref<ZORVASnapScrollRect> levelSelectContent;
  Ref<SceneObject> levelSelectScreenBackToStageSelectButton, levelSelectScreenHomeButton;
  Ref<SceneObject> continueFromLastButton;
  /// Covers the grid while it is being built; may be left out.
  Ref<SceneObject> loadingScreen;

  void OnStageButtonClicked(std::string stageName);
  void OnBackToStageSelectScreenButtonClicked() { ShowStages(true); }
  void OnContinueFromLastButtonClicked();
  void HandleButtonClick(GenericButton& button) override;

  void ShowLoadingScreen();
  void HideLoadingScreen(float fadeDurationInSeconds);

  void Show() override;
  void Hide() override { Object().SetActive(false); }
  void ShowWithoutTween();
  void AdjustPositions() override { RecordScreenSize(); }
  void onTweenCompleteCallBack() { AdjustPositions(); }

  // Deliberately inert.
  void SaveYPosition() {}
  Routine ShowLevelSelectScreen() { co_await EndOfFrame(); }

 private:
  void OnCreate() override;
  void OnActivated() override { AdjustPositions(); }
  void OnStart() override;
  void OnFrame() override;
  // This screen leaves the ads alone when the app leaves and returns.
  void OnAppPaused(bool) override {}
  void OnAppFocusChanged(bool) override {}

  void ShowStages(bool shown);
  void OfferToContinue();
  void AfterStageButtonClicked();
  void HideLoadingScreenAfterFadeOut(SceneObject&);

  Ref<ScreenUIManager> screenUIManager;
  Ref<UIAnimation> loaderAnim;
  float lastScreenY = -9999;
  int numberOfTimesShown = 0;
};

}  // namespace zorva
