/*
 * Leads the player from the stage list, or the continue button, to a grid of levels. A chosen
 * stage goes into the game state, the loading screen covers the view, and after a short delay the
 * grid is shown, which reads the stage from there. The grid's builder asks for the loading screen
 * to be hidden, which happens in two steps: a fade, then switching it off. The last played level
 * is worked out once at the start and kept in the game state for the continue button.
 */
#include "levelselect/zorva_level_select_scene_controller.h"

#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/store.h"
#include "screens/animation/overlay_fade.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"

namespace zorva {
namespace {

constexpr float kStageDelay = 0.1f;
constexpr int kShowsPerInterstitial = 4;
constexpr std::string_view kScreenYKey = "levelSelectScreenLastSCreenY";
constexpr float kNoScreenY = -9999;

/// The level that a stored category and number stand for. Winning a stage's last level stores a number one
/// past its end, which stands for the level that follows in the catalogue.
std::optional<Level> LevelToContinue(const GameManager& game, const std::string& category, int number) {
  // The category is checked first, so that the level count is asked only for one in the catalogue.
  if (!game.levels.contains(category) || number < 1) return std::nullopt;
  const int count = game.GetNumberOfLevels(category);
  if (number <= count) return game.GetLevel(category, number);
  // In a stage of 20 levels, 20 is that level itself, 21 asks for the one after the last by
  // passing 19, and 22 or more offers nothing.
  return number == count + 1 ? game.GetNextLevel(category, count - 1) : std::nullopt;
}

}  // namespace

void ZORVALevelSelectSceneController::OnCreate() {
  // Set before the base class runs its own creation, so the manager is in place for anything that
  // leads to.
  screenUIManager = FindComponent<ScreenUIManager>();
  ScreenController::OnCreate();
}

void ZORVALevelSelectSceneController::OnStart() {
  Util::AdjustPixelDragThreshold();
  if (screenUIManager) {
    ShowStages(ENABLE_STAGE_SELECT);
    // Without stage selection no stage button will ever open the grid, so it is shown at once, and
    // the home button takes the place of the back button.
    if (!ENABLE_STAGE_SELECT) levelSelectContent->Show();
    SetActive(levelSelectScreenBackToStageSelectButton, ENABLE_STAGE_SELECT);
    SetActive(levelSelectScreenHomeButton, !ENABLE_STAGE_SELECT);
  }
  OfferToContinue();
  SetActive(loadingScreen, false);
  SetupAds();
}

void ZORVALevelSelectSceneController::OnFrame() {
  if (!Input::KeyDown(Key::Escape)) return;
  // Escape closes an open prompt first, and leaves for the title only when there was none to
  // dismiss.
  if (UIEvents::instance && UIEvents::instance->DismissPrompt()) return;
  if (screenUIManager) screenUIManager->LoadTitleScene();
}

void ZORVALevelSelectSceneController::ShowStages(bool shown) {
  SetActive(stageSelectSection, shown);
  SetActive(levelSelectSection, !shown);
}

void ZORVALevelSelectSceneController::OfferToContinue() {
  GameManager& game = *GameManager::instance;
  const std::string category = ZorvGameLevelManager::GetLastPlayedCategoryName();
  const int number = ZorvGameLevelManager::GetLastPlayedLevelNumber();
  const std::optional<Level> level = LevelToContinue(game, category, number);
  // Stores the level found and not the raw record, so a number one past a stage's end already
  // names the following level when the button is clicked. If none is found, the stored values are
  // kept and the button is hidden.
  game.lastPlayedCategoryName = level ? level->category : category;
  game.lastPlayedLevelNumber = level ? level->Number() : number;
  SetActive(continueFromLastButton, level.has_value());
  Log("lastPlayedCategoryName={}", game.lastPlayedCategoryName);
  Log("lastPlayedLevelNumber={}", game.lastPlayedLevelNumber);
}

void ZORVALevelSelectSceneController::OnContinueFromLastButtonClicked() {
  SetActive(stageSelectSection, false);
  const GameManager& game = *GameManager::instance;
  Log("Continuing from {} level {}", game.lastPlayedCategoryName, game.lastPlayedLevelNumber);
  screenUIManager->OnLevelItemClicked(game.lastPlayedCategoryName, game.lastPlayedLevelNumber);
}

void ZORVALevelSelectSceneController::OnStageButtonClicked(std::string stageName) {
  // Has to be set before the grid is shown, because the grid takes its category from here.
  GameManager::instance->activeStageName = std::move(stageName);
  ShowLoadingScreen();
  // The delay gives the loading screen time to appear before the grid is built.
  Reschedule(&ZORVALevelSelectSceneController::AfterStageButtonClicked, kStageDelay);
}

void ZORVALevelSelectSceneController::AfterStageButtonClicked() {
  ShowStages(false);
  levelSelectContent->Show();
}

void ZORVALevelSelectSceneController::HandleButtonClick(GenericButton& button) {
  if (button.Name() != "HomeButton") return;
  menu_sounds::Click();
  screenUIManager->GotoHomeScreen();
}

void ZORVALevelSelectSceneController::ShowLoadingScreen() {
  Log("ZORVALevelSelectSceneController::ShowLoadingScreen");
  if (!loadingScreen) return;
  loadingScreen->SetActive(true);
  // A fade-out that is still running would go on lowering the opacity, and a finished one has left
  // it at 0, so the fade is dropped and the opacity set back to 1.
  DiscardFade(loaderAnim);
  if (const auto group = loadingScreen->GetComponent<CanvasGroup>()) group->alpha = 1;
}

void ZORVALevelSelectSceneController::HideLoadingScreen(float fadeDurationInSeconds) {
  Log("ZORVALevelSelectSceneController::HideLoadingScreen");
  if (!loadingScreen || !loadingScreen->IsActiveSelf()) return;
  // The screen stays active while it fades from 1 to 0, and the handler switches it off at the
  // end.
  RestartFade(loaderAnim, *loadingScreen, 1, 0, fadeDurationInSeconds)
      .OnAnimationFinished.Add(*this, &ZORVALevelSelectSceneController::HideLoadingScreenAfterFadeOut);
}

void ZORVALevelSelectSceneController::HideLoadingScreenAfterFadeOut(SceneObject&) {
  Log("ZORVALevelSelectSceneController::HideLoadingScreenAfterFadeOut");
  // Checked again, since the screen may have been switched off while it was fading.
  if (!loadingScreen || !loadingScreen->IsActiveSelf()) return;
  DiscardFade(loaderAnim);
  loadingScreen->SetActive(false);
}

void ZORVALevelSelectSceneController::Show() {
  // Counts 1, 2, 3, 0, so the interstitial comes with the fourth showing and with every fourth
  // after it.
  numberOfTimesShown = (numberOfTimesShown + 1) % kShowsPerInterstitial;
  if (numberOfTimesShown == 0) ShowInterstitial(true);
  Object().SetActive(true);
  lastScreenY = Store::GetFloat(kScreenYKey, kNoScreenY);
  HideBannerAd();
  AdjustPositions();
}

void ZORVALevelSelectSceneController::ShowWithoutTween() {
  Object().SetActive(true);
  // Centres the screen in x and y but keeps its depth, so its order against other objects does not
  // change.
  Object().SetPosition({0, 0, Object().Position().z});
}

}  // namespace zorva
