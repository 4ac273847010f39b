/*
 * Leads out of the current attempt: home, on to the next level or into a retry. NextLevelButton
 * picks the level and notes the action, and HandleAfterInterstitialAction loads the scene, either
 * at once or after an ad break. A retry takes a separate path, with ReloadLevel clearing the
 * screen under the overlay and ReloadLevelStep2 rebuilding a moment later.
 */
#include "foundation/game_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "screens/startup/loading_screen_controller.h"
#include "services/analytics_controller.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

/// Long enough for the overlay to have faded in.
constexpr float kRebuildDelay = 0.25f;
constexpr int kEndlessScoreForBreak = 100;

void ReportLevelLeft() {
  if (const auto& level = GameManager::instance->currentLevel) {
    AnalyticsController::LogLevelIncomplete(level->category, level->Number());
  }
}

}  // namespace

void LevelGuiManager::HomeBtn() {
  currentLevelNumberOfLoses = 0;
  PlayClick();
  // The pause menu leads here with the time scale at 0, which must not last into the title scene.
  Unpause();
  HideButtons();
  ReportLevelLeft();
  LoadingScreenController::LoadThrough(kTitleScene);
}

void LevelGuiManager::NextLevelButton() {
  Log("NextLevelButton");
  // The first press sets the flag and passes; a second one returns here, before currentLevel could
  // advance again.
  if (std::exchange(isMovingOn_, true)) return;
  GameManager& game = *GameManager::instance;
  if (!game.currentLevel) return HomeBtn();
  PlayClick();
  Unpause();
  HideButtons();

  afterInterstitialAction = AFTER_INTERSTITIAL_ACTION::NextLevel;
  // Worked out before currentLevel changes, so the finished level decides: level 2 gives no break,
  // level 3 does. An endless score of 100 gives none, 101 does.
  const bool deservesBreak = game.isInfiniteMode ? game.currentScore > kEndlessScoreForBreak
                                                 : game.currentLevel->Number() >= kFirstLevelWithBreaks;
  // After an endless run, the next one is another endless run.
  if (!game.isInfiniteMode) {
    // A copy, because the assignment below replaces the level that a reference would point to.
    const Level finished = *game.currentLevel;
    Log("currentLevelIndexBeforeGettingNextLevel={}", finished.index);
    game.currentLevel = game.GetNextLevel(finished.category, finished.index);
  }
  if (deservesBreak) return ShowInterstitial(AFTER_INTERSTITIAL_ACTION::NextLevel);
  HandleAfterInterstitialAction();
}

void LevelGuiManager::HandleAfterInterstitialAction() {
  // Taking the action also clears it, so the closing signal and the timer can both arrive and the
  // scene is loaded once.
  const auto action = std::exchange(afterInterstitialAction, AFTER_INTERSTITIAL_ACTION::Undefined);
  if (action != AFTER_INTERSTITIAL_ACTION::NextLevel) return;
  const auto& next = GameManager::instance->currentLevel;
  // No level follows the finished one, so the way leads to the title.
  if (!next) return LoadingScreenController::LoadThrough(kTitleScene);
  Log("currentLevelIndex AFTER GettingNextLevel={}", next->index);
  LoadingScreenController::LoadThrough(Scenes::ActiveName());
}

void LevelGuiManager::ReloadLevel() {
  if (isReloading) return;
  isReloading = true;
  Time::SetScale(1);
  // WatchOutcome ignores the piece while this is false, so taking the tower down can't count as a
  // result.
  LevelCreator::isReadyToPlay = false;
  if (!GameManager::instance->isInfiniteMode) ReportLevelLeft();
  CancelOutcome();
  HideButtons();
  for (const auto& panel :
       {pausePanel, gameOverWinScreen, gameOverWinScreenInfiniteMode, gameOverLoseScreen}) {
    SetActive(panel, false);
  }
  ShowLoadingScreen();
  BreakBeforeRetry();
  Reschedule(&LevelGuiManager::ReloadLevelStep2, kRebuildDelay);
}

void LevelGuiManager::ReloadLevelOnLose() {
  GameManager::instance->isLoadingFromLevelSelectScreen = false;
  ReloadLevel();
}

void LevelGuiManager::ReloadLevelStep2() {
  // An endless run loads its scene anew, while a level is rebuilt within the running scene.
  if (GameManager::instance->isInfiniteMode) {
    LoadingScreenController::LoadThrough(Scenes::ActiveName());
  } else {
    LevelCreator::instance->Restart(true);
  }
  isReloading = false;
}

}  // namespace zorva
