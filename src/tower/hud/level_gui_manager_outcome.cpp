/*
 * Turns levelComplete or levelFailed into stored records and a results or lose screen.
 * WatchOutcome catches the flag once, fixes the time of a win and schedules the matching screen,
 * which CancelOutcome can still withdraw. The old bests are read before new ones are stored,
 * because the results panel needs them for comparison. An endless run ends by failing, yet it gets
 * a results panel instead of the lose screen.
 */
#include "foundation/game_manager.h"
#include "foundation/sound/play_effect.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/analytics_controller.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/game_win_panel.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

using Records = ZorvGameLevelManager;

/// Time to see what happened before a panel covers it.
constexpr float kOutcomeDelay = 1;

void PlayJingle(const AudioClip& normal, const AudioClip& alternative) {
  PlayEffect(LevelGuiManager::GetShouldUseAltSFX() ? alternative : normal);
}

void UnlockLevelAfter(const Level& level) {
  const int number = level.Number();
  // Checked first, so that winning an old level again does not mark the next one as new once more.
  if (!Records::IsUnlocked(level.category, number + 1)) Records::UnlockNextLevelAsNew(level.category, number);
  Records::SetNewlyUnlocked(level.category, number, false);
  Records::SetLastLevelNumberPlayed(level.category, number + 1);
  // When no level follows, number + 1 stands for none, so the last level played is set to -1.
  if (!GameManager::instance->GetNextLevel(level.category, level.index)) Records::SetLastPlayed("", -1);
}

}  // namespace

void LevelGuiManager::WatchOutcome() {
  // While a retry takes the old tower apart, its player piece drops onto the base.
  if (!LevelCreator::isReadyToPlay || !(levelComplete || levelFailed)) return;
  // Set now and not when the panel appears, so OnFrame stops calling this and PauseBtn refuses
  // during the delay.
  hasInvokedGameOverScreen = true;
  SetActive(levelStatus, true);
  if (levelComplete) {
    // Taken before the delay, so a win after 42 s is recorded as 42 and not 43.
    finalTimeInSeconds = Time::Now() - startingTimeInSeconds;
    Schedule(&LevelGuiManager::ShowGameWinScreen, kOutcomeDelay);
  } else {
    Schedule(&LevelGuiManager::ShowGameLostScreen, kOutcomeDelay);
  }
}

void LevelGuiManager::CancelOutcome() {
  Cancel(&LevelGuiManager::ShowGameWinScreen);
  Cancel(&LevelGuiManager::ShowGameLostScreen);
}

void LevelGuiManager::ShowGameWinScreen() {
  Log("ShowGameWinScreen Checkpoint1");
  ShowButtons();
  PlayJingle(gameWinSound, altGameWinSound);
  GameWinPanel& results = *gameOverWinScreen->GetComponent<GameWinPanel>();
  Log("ShowGameWinScreen Checkpoint2");
  gameOverWinScreen->SetActive(true);
  Log("ShowGameWinScreen Checkpoint3");

  if (GameManager::instance->currentLevel) {
    RecordWin(results);
  } else {
    // Without a level there is nothing to record, and the zeros stand for no earlier bests.
    results.Show(0, GameManager::instance->currentScore, 0, finalTimeInSeconds, 0);
  }
  HideBars();
  SetActive(winParticleSystem, true);
  Log("ShowGameWinScreen Checkpoint9");
}

void LevelGuiManager::RecordWin(GameWinPanel& results) {
  const Level& level = *GameManager::instance->currentLevel;
  const std::string& category = level.category;
  const int number = level.Number();
  const int score = GameManager::instance->currentScore;

  Records::AddNumberOfTotalWins(category);
  results.numOfWins = Records::GetNumberOfTotalWins(category);
  AnalyticsController::LogLevelSuccess(category, number);
  // Kept from before the update: with a best of 300 and a score of 350, 350 is stored and the
  // panel receives 300. An equal score stores nothing.
  const int bestScore = Records::GetHighScore(category, number);
  if (bestScore < score) Records::SetHighScore(category, number, score);
  const float bestTime = Records::GetBestTimeInSeconds(category, number);
  // A best time of 0 means that there is none yet, so the first win always sets it. After that
  // only a shorter time does: against 40 s, 35 is stored and 45 is not.
  if (bestTime == 0 || bestTime > finalTimeInSeconds) {
    Records::SetBestTimeInSeconds(category, number, finalTimeInSeconds);
  }
  Records::IncrementNumberOfWins(category, number);
  UnlockLevelAfter(level);

  results.Show(number, score, bestScore, finalTimeInSeconds, bestTime);
}

void LevelGuiManager::ShowGameLostScreen() {
  const GameManager& game = *GameManager::instance;
  ShowButtons();
  HideBars();
  if (!game.isInfiniteMode && game.currentLevel) RecordLoss();
  PlayJingle(gameLostSound, altGameLostSound);
  if (game.isInfiniteMode) return ShowEndlessResults();

  SetActive(gameOverLoseScreen, true);
  // HideBars has just hidden this bar; the lose screen keeps it, but without the options button.
  SetActive(levelModeBar, true);
  SetActive(optionsButton, false);
}

void LevelGuiManager::RecordLoss() {
  const Level& level = *GameManager::instance->currentLevel;
  const int number = level.Number();
  AnalyticsController::LogLevelFail(level.category, number);
  Records::IncrementNumberOfLoses(level.category, number);
  // Four losses in a row on one level give 0, 1, 2 and 3, and a loss on another level starts again
  // at 0. The sum stops at the largest int instead of overflowing.
  currentLevelNumberOfLoses = previousLevelNumber == number ? SaturatingAdd(currentLevelNumberOfLoses, 1) : 0;
  Log("currentLevelNumberOfLoses={}", currentLevelNumberOfLoses);
  // Only after the comparison above, which needs the level of the previous loss.
  previousLevelNumber = number;
  // Comes last because the offer depends on the updated count.
  OfferToSkip();
}

int LevelGuiManager::EndlessBest() {
  return Records::GetHighScore(Records::kEndlessCategory, Records::kEndlessLevelNumber);
}

void LevelGuiManager::ShowEndlessResults() {
  const int score = GameManager::instance->currentScore;
  const int bestScore = EndlessBest();
  if (bestScore < score) {
    Records::SetHighScore(Records::kEndlessCategory, Records::kEndlessLevelNumber, score);
  }
  gameOverWinScreenInfiniteMode->SetActive(true);
  gameOverWinScreenInfiniteMode->GetComponent<GameWinPanel>()->Show(0, score, bestScore, 0, 0);
}

}  // namespace zorva
