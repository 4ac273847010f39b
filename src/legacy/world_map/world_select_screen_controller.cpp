/*
 * Lays out the level map and handles its paging, focus, ads and video rewards. OnCreate finds the
 * plane and bars that OnStart and OnFrame rely on. OnStart then clears old dialogs, counts the
 * pages and gathers the level buttons, which GetLevelButton searches by name and EnterPage uses to
 * move the focus from a home button into a page. Page numbers count from 1, while the swiping
 * plane's items count from 0.
 */
#include "legacy/world_map/world_select_screen_controller.h"

#include "foundation/level_manager.h"
#include "foundation/sound/music_manager.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "legacy/world_map/world_button.h"
#include "platform/log.h"
#include "screens/dialogs/message_dialog_controller.h"
#include "screens/menu_sounds.h"
#include "screens/navigation/button_controller.h"
#include "screens/navigation/scrolling_plane.h"
#include "screens/navigation/swiping_plane.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

using legacy::ComponentOf;

constexpr int kMostPages = 99;
/// From later pages the focus still enters this one.
constexpr int kLastTabbedPage = 3;
constexpr int kVisitsPerInterstitial = 3;
constexpr float kAdsDelay = 1;
constexpr float kMoreAppsLinger = 3;
/// A plane that springs back comes ever closer to its top without reaching it.
constexpr float kAtRestSlack = 0.01f;

bool LeadsHome(const GenericButton& button) {
  return button.Name() == "BackButton" || button.Name() == "HomeButton";
}

}  // namespace

void WorldSelectScreenController::OnCreate() {
  ScreenController::OnCreate();
  headerText = FindObject("HeaderText");
  plane_ = FindObject("WorldScrollingPlane");
  worldScrollingPanel = ComponentOf<ScrollingPlane>(plane_);
  worldScrollingPanelTopBar = FindObject("WorldScrollingPlaneTopBar");

  const auto bottomBar = FindObject("WorldScrollingPlaneBottomBar");
  legacy::StandOn(bottomBar, bottomPosition.y);
  legacy::ShowVariant(bottomBar, !Util::IsTouchDetected());

  const float barHeight = legacy::ColliderSize(worldScrollingPanelTopBar).y;
  // The plane is placed one bar height below the top: with the top at 5 and a bar 1.5 high, it
  // goes to 3.5.
  originalScrollYPos = topPosition.y - barHeight;
  legacy::SetY(worldScrollingPanelTopBar, topPosition.y);
  legacy::SetY(plane_, originalScrollYPos);
  Log("topBarHalfHeight={} scrollingPanelHalfHeight={}", barHeight, legacy::ColliderSize(plane_).y / 2);
}

void WorldSelectScreenController::OnStart() {
  ScreenController::OnStart();
  // Music that has already begun is left to play on.
  if (const auto music = MusicManager::GetInstance(); music && !MusicManager::mAudioHasBegin) {
    music->SwapToDefaultMusic();
  }
  // No level has been clicked yet on this visit; WorldButton writes the real number when a locked
  // level is tapped.
  LevelManager::clickedLevelButtonNumber = -1;
  HideDialogs();
  CountPages();

  // Only objects active at this moment are gathered, so a level button switched on later is not
  // found by GetLevelButton.
  levelButtons = ActiveObjects();
  std::erase_if(levelButtons, [](const auto& object) { return object->tag != "LevelButton"; });
  swipingPlane = ComponentOf<SwipingPlane>(plane_);
  // Shared by all level buttons, so one assignment serves the whole map. Until it is made, tapping
  // a locked level neither explains nor buys.
  if (!levelButtons.empty()) WorldButton::cantPlayLevelDialog = cantPlayLevelDialog;

  SetUpFocus();
  Schedule(&WorldSelectScreenController::ShowLevelSelectSectionAds, kAdsDelay);
}

void WorldSelectScreenController::HideDialogs() {
  yesNoDialogController = FindComponent<YesNoDialogController>();
  if (yesNoDialogController) yesNoDialogController->SlideToHide();
  messageDialog = ComponentOf<GenericDialogController>(FindObject("MessageDialog"));
  if (messageDialog) messageDialog->SlideToHide();
  // These two are shared by all dialogs, so they are reset even when neither dialog was found. A
  // dialog left open elsewhere would otherwise still count as visible.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog = nullptr;
}

void WorldSelectScreenController::CountPages() {
  for (int number = 1; number <= kMostPages; ++number) {
    const auto anchor = FindObject(fmt::format("Anchor{}", number));
    // A gap does not end the count: Anchor1, Anchor2 and Anchor4 make 3 pages. The count adds to
    // pageCount without clearing it, so a second run would add the same pages again.
    if (!anchor || anchor->tag != "Item") continue;
    Log("FOund ANchor{} tagged {}", number, anchor->tag);
    ++pageCount;
  }
}

void WorldSelectScreenController::SetUpFocus() {
  ActivateButtonController();
  // There may be no controller even after the call above, and then the screen goes without button
  // focus.
  if (!buttonController) return;
  if (plane_) buttonController->AddButtons(*plane_);
  buttonController->SetActiveButton(activeButton);
}

void WorldSelectScreenController::OnFrame() {
  SectionController::OnFrame();
  // The header shows only while the plane is at its top: a distance of 0.005 still counts as the
  // top, 0.02 does not.
  if (worldScrollingPanel) SetActive(headerText, worldScrollingPanel->ScrolledDistance() <= kAtRestSlack);
  if (legacy::RemoteBackKeyDown()) LoadingScreenController::LoadThrough(kTitleScene);
}

void WorldSelectScreenController::ShowLevelSelectSectionAds() {
  SetupAds();
  // Counted before the test, so the visits that bring the count to 3 and 6 get an interstitial,
  // while 4 and 5 get the banner alone.
  if (++numberOfTimesThisScreenHasBeenVisited % kVisitsPerInterstitial == 0) ShowInterstitial(true);
  ShowBannerAd(true);
}

Ref<SceneObject> WorldSelectScreenController::GetLevelButton(int levelNumber) const {
  const std::string name = std::to_string(levelNumber);
  const auto found =
      std::ranges::find_if(levelButtons, [&](const auto& button) { return button && button->name == name; });
  return found == levelButtons.end() ? nullptr : *found;
}

void WorldSelectScreenController::GotoPage(int pageNumber) {
  activePageNumber = pageNumber;
  Log("GotoPage {}", pageNumber);
  // Page 3 is item 2.
  if (swipingPlane) swipingPlane->FocusItemAt(pageNumber - 1);
}

void WorldSelectScreenController::HandleButtonClick(GenericButton& button) {
  const int pageIndex = swipingPlane ? swipingPlane->currentItemIndex : 0;
  if (button.Name() == "ClosePictureInfoDialogButton") {
    SetActive(plane_, true);
    SetActive(worldScrollingPanelTopBar, true);
  } else if (LeadsHome(button)) {
    menu_sounds::Click();
    LoadingScreenController::LoadThrough(kTitleScene);
  } else if (button.Name() == "NextButton") {
    // The index counts from 0, so the page after it is index + 2: from index 1, which is page 2,
    // this goes to page 3. On the last page it stays there.
    GotoPage(std::min(pageIndex + 2, pageCount));
    button.Unhighlight();
  } else if (button.Name() == "PrevButton") {
    // The index itself is the number of the page before: index 2, page 3, goes to page 2. Index 0
    // stays on page 1.
    GotoPage(std::max(pageIndex, 1));
    button.Unhighlight();
  }
}

bool WorldSelectScreenController::EnterPage(const GenericButton& from, int place) {
  if (!LeadsHome(from) || !buttonController) return false;
  // Page 0 becomes 1 and page 5 becomes 3. For page 2 and place 4, the level sought is then
  // kLevelsPerPage + 4.
  const int page = std::clamp(activePageNumber, 1, kLastTabbedPage);
  const auto level = ComponentOf<GenericButton>(GetLevelButton((page - 1) * kLevelsPerPage + place));
  // The last page may end before that place, and then the button's own links apply.
  if (level) buttonController->SetActiveButton(level);
  return bool(level);
}

void WorldSelectScreenController::PromptToWatchVideo() {
  if (!yesNoDialogController) return;
  const std::string question = "Watch video and\nearn 25 carrots?";
  yesNoDialogController->SetText(question);
  yesNoDialogController->Show(true, true, question);
}

void WorldSelectScreenController::OnVideoStarted() {
  Log("On Video Started");
  isVideoPlaying = true;
}

void WorldSelectScreenController::OnVideoFinished(bool adWasShown) {
  Log("On Video Finished, and Ad was shown: {}", adWasShown);
  // Cleared whether or not an ad was shown, since the start has already set it.
  isVideoPlaying = false;
}

void WorldSelectScreenController::OnVideoRewardResult(bool success, std::string_view name, int amount) {
  if (!success) return LogWarning("The video brought no reward");
  Log("Video reward name={} amount={}", name, amount);
  // Paid before the dialog is looked for, so a screen without one still gives the coins.
  LevelManager::AddCoins(amount);
  if (!messageDialog) return;
  messageDialog->SetText(fmt::format("You received {} carrots", amount));
  messageDialog->Show(true, true);
}

void WorldSelectScreenController::OnMoreAppsOpened(std::string_view) {
  Log("OnMoreAppsOpened");
  isMoreAppDialogOpen = true;
}

void WorldSelectScreenController::OnMoreAppsDismissed(std::string_view) {
  Log("OnMoreAppsDismissed");
  // The flag stays set for 3 more seconds after the dismissal.
  Schedule(&WorldSelectScreenController::TurnOffMoreAppDialogOpenFlag, kMoreAppsLinger);
}

}  // namespace zorva
