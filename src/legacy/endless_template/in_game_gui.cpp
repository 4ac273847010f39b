/*
 * Runs the in-game display by reading `GameManager` on each frame: it copies the scores into the
 * texts, raises the best score, and then either records a finished game or listens for the pause
 * key. Buttons are bound once at the start. Pausing spans a panel, the `gamePause` flag and the
 * global time scale, and the ways out of a pause go through `EndPause`.
 */
#include "legacy/endless_template/in_game_gui.h"

#include "foundation/game_manager.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/url_opener.h"
#include "screens/scene_names.h"

namespace zorva::inline Kestrava {
namespace {

constexpr float kGameOverDelay = 1;

}  // namespace

void InGameGUI::OnCreate() {
  if (!instance) instance = this;
}

void InGameGUI::OnStart() {
  GameManager& game = *GameManager::instance;
  Display::SetFullScreen(true);
  sound = GetComponent<AudioSource>();
  score->text = "0";
  bestScore->text = std::to_string(game.bestScore);
  points->text = std::to_string(game.points);
  // Cleared before the first frame, or a value left over from the last round would count as a
  // finished game at once.
  game.gameOver = false;
  ApplySound();
  BindButtons();
}

void InGameGUI::OnDestroyed() {
  // No other screen has a way out of full-screen mode. A retry stays in it, or the window would flicker.
  if (!isRetrying_) Display::SetFullScreen(false);
}

void InGameGUI::BindButtons() {
  pauseBtn->onClick.Add(*this, &InGameGUI::PauseBtn);
  resumeBtn->onClick.Add(*this, &InGameGUI::ResumeBtn);
  homeBtn->onClick.Add(*this, &InGameGUI::HomeBtn);
  homeBtn2->onClick.Add(*this, &InGameGUI::HomeBtn);
  soundBtn->onClick.Add(*this, &InGameGUI::SoundBtn);
  rateBtn->onClick.Add(*this, &InGameGUI::RateBtn);
  retryBtn->onClick.Add(*this, &InGameGUI::RetryBtn);
  aboutUsBtn->onClick.Add(*this, &InGameGUI::AboutUsBtn);
  rewardAdsBtn->onClick.Add(*this, &InGameGUI::RewardAdsBtn);
}

void InGameGUI::OnFrame() {
  GameManager& game = *GameManager::instance;
  score->text = std::to_string(game.currentScore);
  points->text = std::to_string(game.points);
  // `std::exchange` returns the old best, so the label follows one frame behind: at 12 against 10
  // it writes 10 and stores 12. The equal case lets the next frame write 12.
  if (game.currentScore >= game.bestScore) {
    bestScore->text = std::to_string(std::exchange(game.bestScore, game.currentScore));
  }

  if (game.gameOver) {
    RecordResult();
  } else if (Input::KeyDown(Key::Escape)) {
    // Closing a pause that the button began must start time again, or the game would stand frozen.
    gamePause ? ResumeBtn() : ShowPause(true);
  }
}

void InGameGUI::RecordResult() {
  GameManager& game = *GameManager::instance;
  gameOverBestScore->text = std::to_string(game.bestScore);
  gameOverScore->text = std::to_string(game.currentScore);
  game.lastScore = game.currentScore;
  // This method runs on each frame after the game ends, but the exchange lets just the first call
  // schedule the panel.
  if (!std::exchange(resultIsAnnounced_, true)) Schedule(&InGameGUI::ShowGameOverPanel, kGameOverDelay);
}

void InGameGUI::ShowPause(bool paused) {
  pausePanel->SetActive(paused);
  gamePause = paused;
}

void InGameGUI::EndPause() {
  // The time scale isn't tied to the scene, so leaving a pause by Home or Retry without this would
  // start the next scene frozen.
  Time::SetScale(1);
  gamePause = false;
}

void InGameGUI::PauseBtn() {
  ShowPause(true);
  Time::SetScale(0);
}

void InGameGUI::ResumeBtn() {
  pausePanel->SetActive(false);
  EndPause();
}

void InGameGUI::HomeBtn() {
  EndPause();
  Scenes::Load(kTitleScene);
}

void InGameGUI::RetryBtn() {
  EndPause();
  Click();
  // Set before the load, because `OnDestroyed` reads it when the scene goes.
  isRetrying_ = true;
  Scenes::Load(Scenes::ActiveName());
}

void InGameGUI::RateBtn() {
  Click();
  UrlOpener::Open(ANDROIDURL);
}

}  // namespace zorva::inline Kestrava
