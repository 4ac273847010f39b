#pragma once

#include <vector>

#include "screens/screen_controller.h"

namespace zorva {

class GenericDialogController;
class ScrollingPlane;
class SwipingPlane;
class YesNoDialogController;

/// The world map: swiped pages of ten levels each, between a top and a bottom bar, and the videos that earn
/// coins. The pages are the objects "Anchor1", "Anchor2" and so on.
class WorldSelectScreenController : public ScreenController {
 public:
  static constexpr int kLevelsPerPage = 10;

  static inline auto& isVideoPlaying = PerRun(false);
  static inline auto& isMoreAppDialogOpen = PerRun(false);
  static inline auto& numberOfTimesThisScreenHasBeenVisited = PerRun(0);

  /// Carries a `CantPlayLevelDialogController`.
  Ref<SceneObject> cantPlayLevelDialog;

  Ref<SceneObject> GetLevelButton(int levelNumber) const;
  /// Pages count from 1.
  void GotoPage(int pageNumber);
  int ActivePageNumber() const { return activePageNumber; }
  /// Every third visit brings an interstitial.
  void ShowLevelSelectSectionAds();

  void PromptToWatchVideo();
  void OnVideoStarted();
  void OnVideoFinished(bool adWasShown);
  void OnVideoRewardResult(bool success, std::string_view name, int amount);

  void OnMoreAppsOpened(std::string_view location);
  void OnMoreAppsDismissed(std::string_view location);
  void TurnOffMoreAppDialogOpenFlag() { isMoreAppDialogOpen = false; }

  // Deliberately inert.
  void CoinsEarnedDialogClosed() {}
  void YesNoDialogClosed() {}
  void CantPlayLevelDialogClosed(int) {}
  void ShowMessageDialog() {}
  void OnCountingCompleted() {}

  void HandleButtonClick(GenericButton& button) override;
  // From the back button, the focus enters the active page.
  bool HandleTabbingLeft(GenericButton& button) override { return EnterPage(button, kMiddleOfPage); }
  bool HandleTabbingRight(GenericButton& button) override { return EnterPage(button, kLevelsPerPage); }
  bool HandleTabbingUp(GenericButton& button) override { return EnterPage(button, kMiddleOfPage); }
  bool HandleTabbingDown(GenericButton& button) override { return EnterPage(button, 1); }

 private:
  static constexpr int kMiddleOfPage = 6;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void HideDialogs();
  void CountPages();
  void SetUpFocus();
  /// Focuses the level at that place of the active page, counted from 1.
  bool EnterPage(const GenericButton& from, int place);

  int pageCount = 0;
  Ref<SceneObject> plane_;
  Ref<SwipingPlane> swipingPlane;
  /// Only a map that is taller than the screen has one.
  Ref<ScrollingPlane> worldScrollingPanel;
  Ref<SceneObject> worldScrollingPanelTopBar, headerText;
  Ref<GenericDialogController> messageDialog;
  Ref<YesNoDialogController> yesNoDialogController;
  std::vector<Ref<SceneObject>> levelButtons;
  float originalScrollYPos = 0;
  int activePageNumber = 1;
};

}  // namespace zorva
