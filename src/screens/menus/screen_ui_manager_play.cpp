// The ways in which the screen manager leaves its scene.

#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/settings.h"
#include "platform/url_opener.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"
#include "screens/startup/load_progress.h"
#include "screens/startup/loading_screen_controller.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

constexpr char kFirstCategory[] = "STAGE1";
/// Lets the loading panel come into view before the load begins.
constexpr float kLoadDelay = 0.2f;
constexpr int kPressesBeforeCheatMode = 30;

}  // namespace

void ScreenUIManager::OnPlayButtonClicked() {
  Log("ScreenUIManager::OnPlayButtonClicked()");
  // The second half of a double tap must not turn a newcomer away from the first level.
  if (loadLevelSceneAsync || IsScheduled(&ScreenUIManager::LoadLevel)) return;

  if (ZorvGameLevelManager::IsFirstGame()) {
    // The flag is cleared whichever way the next test goes. A best time above 0 on the first level
    // sends even a first game on to the level selection.
    ZorvGameLevelManager::SetIsFirstGameToFalse();
    if (ZorvGameLevelManager::GetBestTimeInSeconds(kFirstCategory, 1) <= 0) {
      OnLevelItemClicked(kFirstCategory, 1);
      return;
    }
  }
  if (USE_NEW_LEVEL_SELECT_SCREEN) {
    LoadingScreenController::LoadThrough(kLevelSelectScene);
  } else if (!transitioning) {
    // The slide is ruled out first, because OnCategoryItemClicked would then refuse the press and
    // the banner would have been hidden for nothing.
    if (const auto screen = FindComponent<ScreenController>()) screen->HideBannerAd();
    OnCategoryItemClicked(kFirstCategory, false);
  }
}

void ScreenUIManager::OnLevelItemClicked(const std::string& categoryName, int levelNumber) {
  Log("ScreenUIManager::OnLevelItemClicked({}, {})", categoryName, levelNumber);
  // OnCategoryItemClicked leaves the blank panel showing with the older board, so the slide to the
  // loading panel starts from there.
  const bool fromOlderBoard = !USE_NEW_LEVEL_SELECT_SCREEN && levelSelectBoard;
  SetActive(levelSelectBoard, false);
  Transition(fromOlderBoard ? BlankScreenId : TitleScreenId, LoadingScreenId, kFromLeft);
  SetActive(loadingScreenBgr, true);

  // All of this must be set before the delayed load begins, so that the choice stands when the
  // level scene starts. A game manager is required here.
  gameManager->isInfiniteMode = false;
  gameManager->isLoadingFromLevelSelectScreen = true;
  gameManager->currentLevel = gameManager->GetLevel(categoryName, levelNumber);
  LevelGuiManager::currentLevelNumberOfLoses = 0;

  SetActive(loadLevelSceneProgressBar, true);
  ShowBannerAd();
  Log("Invoking LoadLevel levelNumber={} loadingScreenBgr={}", levelNumber,
      loadingScreenBgr ? loadingScreenBgr->name : "");
  Reschedule(&ScreenUIManager::LoadLevel, kLoadDelay);
}

void ScreenUIManager::OnPlayInfiniteModeItemClicked() {
  Transition(TitleScreenId, LoadingScreenId, kFromLeft);
  gameManager->isInfiniteMode = true;
  // Infinite mode has no chosen level, so one left from an earlier choice is dropped.
  gameManager->currentLevel.reset();
  SetActive(loadLevelSceneProgressBar, true);
  Schedule(&ScreenUIManager::LoadLevel, kLoadDelay);
}

void ScreenUIManager::LoadLevel() {
  // More than one delayed call can arrive, since OnPlayInfiniteModeItemClicked schedules without
  // looking for a pending one; only the first starts a load.
  if (loadLevelSceneAsync) return;
  load_progress::PrepareBar(loadLevelSceneProgressBar);
  Run(LoadSceneAsync());
}

Routine ScreenUIManager::LoadSceneAsync() {
  // Setting this handle is also a signal: from now on OnFrame drives the progress bar instead of
  // listening for the back key, and OnPlayButtonClicked ignores presses.
  loadLevelSceneAsync = Scenes::LoadAsync(kLevelScene);
  co_await WaitFor(loadLevelSceneAsync);
}

void ScreenUIManager::GoToStstScreen() { Scenes::Load(kStatScene); }

void ScreenUIManager::LoadTitleScene() { LoadingScreenController::LoadThrough(kTitleScene); }

void ScreenUIManager::OnWebButtonClicked() {
  UrlOpener::Open(Settings::GetString(Util::IsKindle() ? "links.publisherOnKindle" : "links.publisher"));
}

void ScreenUIManager::EnableCheatMode() {
  // Presses 1 to 30 return here and the thirty-first goes through. Later ones do too, which only
  // repeats the message.
  if (++cheatButtonClickCount <= kPressesBeforeCheatMode) return;
  LevelManager::isCheatMode = true;
  if (UIEvents::instance) UIEvents::instance->ShowMessageDialog("cheat mode enabled");
}

}  // namespace zorva
