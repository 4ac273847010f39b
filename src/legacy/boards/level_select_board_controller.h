#pragma once

#include "screens/screen_controller.h"

namespace zorva {

class ScreenUIManager;
class ScrollingPlane;

/// The level board inside the title scene: a scrolling plane of level buttons between two bars.
class LevelSelectBoardController : public ScreenController {
 public:
  /// Every fourth showing brings an interstitial.
  void Show() override;
  void Hide() override { Object().SetActive(false); }
  void ShowWithoutTween();
  void AdjustPositions() override;
  void onTweenCompleteCallBack() { AdjustPositions(); }
  void SaveYPosition() const;

  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override;
  void OnActivated() override { AdjustPositions(); }
  void OnStart() override {}
  void OnFrame() override;
  // The title's own screen sees to these.
  void OnAppPaused(bool) override {}
  void OnAppFocusChanged(bool) override {}

  Ref<SceneObject> headerText;
  Ref<ScrollingPlane> worldScrollingPanel;
  Ref<ScreenUIManager> screenUIManager;
  int totalScore = 0;
  int numberOfTimesShown = 0;
  float lastScreenY = kNoScreenY;

  static constexpr float kNoScreenY = -9999;
};

}  // namespace zorva
