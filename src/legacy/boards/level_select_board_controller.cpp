/*
 * Shows the level board and fits it to the safe area of the screen. Positions are worked out from
 * the top bar downwards, and again on activation, after a tween and whenever the screen size
 * changes. The scrolling plane and the screen manager are looked up once at creation and may be
 * missing, so they are tested before use.
 */
#include "legacy/boards/level_select_board_controller.h"

#include "foundation/child_component.h"
#include "foundation/level_manager.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "platform/store.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/navigation/scrolling_plane.h"

namespace zorva {
namespace {

constexpr int kShowingsWithoutInterstitial = 3;
constexpr float kHeaderScrollLimit = 4.5f;

// In halves of the top bar's height.
constexpr float kTopBarBelowEdge = 1.35f;
constexpr float kPlaneBelowTopBar = 3;

}  // namespace

void LevelSelectBoardController::OnCreate() {
  headerText = FindObject("HeaderText");
  worldScrollingPanel = ComponentOfChild<ScrollingPlane>(Object(), "WorldScrollingPlane");
  screenUIManager = FindComponent<ScreenUIManager>();
  totalScore = LevelManager::GetTotalScore();
  ScreenController::OnCreate();
}

void LevelSelectBoardController::Show() {
  // Showings 1 to 3 bring the count to 3 without an ad; the next makes it 4, which passes the
  // limit and starts again from 0.
  if (++numberOfTimesShown > kShowingsWithoutInterstitial) {
    numberOfTimesShown = 0;
    ShowInterstitial(true);
  }
  Object().SetActive(true);
  lastScreenY = Store::GetFloat("levelSelectScreenLastSCreenY", kNoScreenY);
  HideBannerAd();
  AdjustPositions();
}

// Centres the board but keeps its depth. This way of showing neither counts towards the
// interstitial nor hides the banner.
void LevelSelectBoardController::ShowWithoutTween() {
  Object().SetPosition({0, 0, Object().Position().z});
  Object().SetActive(true);
}

void LevelSelectBoardController::AdjustPositions() {
  FitMainCamera();
  bottomPosition.y = legacy::WorldYAt(Display::SafeArea().min.y);
  topPosition.y = legacy::WorldYAt(Display::SafeArea().Max().y);

  const auto bottomBar = FindObject("WorldScrollingPlaneBottomBar");
  legacy::StandOn(bottomBar, bottomPosition.y);
  legacy::ShowVariant(bottomBar, !Util::IsTouchDetected());

  const auto topBar = FindObject("WorldScrollingPlaneTopBar");
  const float halfHeight = legacy::ColliderSize(topBar).y / 2;
  // With a half height of 1 the bar's centre lies 1.35 below the safe area's top, and the plane is
  // placed 3 below that.
  const float topBarY = topPosition.y - kTopBarBelowEdge * halfHeight;
  legacy::EnableCollider(topBar, false);
  legacy::SetY(topBar, topBarY);

  if (worldScrollingPanel) {
    SceneObject& plane = worldScrollingPanel->Object();
    plane.SetY(topBarY - kPlaneBelowTopBar * halfHeight);
    Log("topBarHalfHeight={} scrollingPanelHalfHeight={}", halfHeight, legacy::ColliderSize(plane).y / 2);
    // Called after the plane has been moved, so that it adjusts itself from its new place.
    worldScrollingPanel->AdjustPositions();
  }
  // Remembers the size this layout was made for, which OnFrame relies on to notice the next
  // change.
  RecordScreenSize();
}

void LevelSelectBoardController::OnFrame() {
  if (ScreenSizeChanged()) AdjustPositions();
  // The header goes once the plane has scrolled more than 4.5, and returns when it is scrolled
  // back.
  if (worldScrollingPanel)
    SetActive(headerText, worldScrollingPanel->ScrolledDistance() <= kHeaderScrollLimit);
}

void LevelSelectBoardController::SaveYPosition() const {
  if (worldScrollingPanel) worldScrollingPanel->SaveYPosition();
}

void LevelSelectBoardController::HandleButtonClick(GenericButton& button) {
  if (button.Name() != "HomeButton") return;
  menu_sounds::Click();
  if (screenUIManager) screenUIManager->GotoHomeScreen();
}

}  // namespace zorva
