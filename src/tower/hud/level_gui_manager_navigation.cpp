#include "foundation/game_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "screens/loading_screen_controller.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

constexpr std::string_view kTitleScene = "TitleScene";
/// Long enough for the overlay to have faded in.
constexpr float kRebuildDelay = 0.25f;

void LeaveFor(std::string_view scene) {
  LoadingScreenController::nextSceneName = scene;
  Scenes::Load("LoadingScene");
}

}  // namespace

void LevelGuiManager::HomeBtn() {
  currentLevelNumberOfLoses = 0;
  PlayClick();
  Unpause();
  HideButtons();
  LeaveFor(kTitleScene);
}

void LevelGuiManager::NextLevelButton() {
  Log("NextLevelButton");
  GameManager& game = *GameManager::instance;
  if (!game.currentLevel) return HomeBtn();
  PlayClick();
  Unpause();
  HideButtons();

  afterInterstitialAction = AFTER_INTERSTITIAL_ACTION::NextLevel;
  // After an endless run, the next one is another endless run.
  if (!game.isInfiniteMode) {
    const auto finished = game.currentLevel;
    Log("currentLevelIndexBeforeGettingNextLevel={}", finished->index);
    game.currentLevel = game.GetNextLevel(finished->category, finished->index);
  }
  HandleAfterInterstitialAction();
}

void LevelGuiManager::HandleAfterInterstitialAction() {
  const auto action = std::exchange(afterInterstitialAction, AFTER_INTERSTITIAL_ACTION::Undefined);
  if (action != AFTER_INTERSTITIAL_ACTION::NextLevel) return;
  const auto& next = GameManager::instance->currentLevel;
  if (!next) return LeaveFor(kTitleScene);
  Log("currentLevelIndex AFTER GettingNextLevel={}", next->index);
  LeaveFor(Scenes::ActiveName());
}

void LevelGuiManager::ReloadLevel() {
  if (isReloading) return;
  isReloading = true;
  Time::SetScale(1);
  LevelCreator::isReadyToPlay = false;
  CancelOutcome();
  HideButtons();
  for (const auto& panel : {pausePanel, gameOverWinScreen, gameOverWinScreenInfiniteMode, gameOverLoseScreen}) {
    SetActive(panel, false);
  }
  ShowLoadingScreen();
  Reschedule(&LevelGuiManager::ReloadLevelStep2, kRebuildDelay);
}

void LevelGuiManager::ReloadLevelOnLose() {
  GameManager::instance->isLoadingFromLevelSelectScreen = false;
  ReloadLevel();
}

void LevelGuiManager::ReloadLevelStep2() {
  if (GameManager::instance->isInfiniteMode) {
    LeaveFor(Scenes::ActiveName());
  } else {
    LevelCreator::instance->Restart(true);
  }
  isReloading = false;
}

}  // namespace zorva
