/*
 * Runs the level HUD from frame to frame: the score and clock, the pause, the overlay and the
 * stored options. Restart brings everything back to the starting state, then OnFrame refreshes the
 * texts and watches for an outcome until hasInvokedGameOverScreen is set. The clock is never
 * summed up; it is the distance from startingTimeInSeconds to now, so StartTimer sets that start
 * and ResumeBtn shifts it. The fades of the overlay share loaderAnim, and the overlay is
 * deactivated only once a fade-out has ended, unless it is hidden without one.
 */
#include "tower/hud/level_gui_manager.h"

#include "ads/ad_mob_controller.h"
#include "foundation/game_manager.h"
#include "foundation/sound/master_sound.h"
#include "foundation/sound/play_effect.h"
#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/store.h"
#include "screens/animation/overlay_fade.h"
#include "screens/screen_controller.h"
#include "tower/builder/glow_bgr_controller.h"
#include "tower/builder/level_creator.h"
#include "tower/play/input_handler.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

constexpr std::string_view kAltSoundsKey = "useAltSounds";
constexpr std::string_view kBackgroundAnimationKey = "enableBgrAnim";
constexpr std::string_view kTutorialKey = "hasSeenTutorial";

constexpr float kOptionsBarDrop = 160;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.1f;

// Both offsets move by the same step, so the bar keeps its size. A positive distance goes down,
// and a missing bar is skipped.
void MoveDown(const Ref<SceneObject>& bar, float distance) {
  if (!bar) return;
  RectTransform& rect = *bar->GetComponent<RectTransform>();
  const Vec2 step{0, -distance};
  rect.SetOffsets(rect.OffsetMin() + step, rect.OffsetMax() + step);
}

void ShowNumber(const Ref<Text>& field, int number) {
  if (field) field->text = std::to_string(number);
}

}  // namespace

void LevelGuiManager::OnCreate() {
  // Only an empty slot is filled, so a second HUD does not take over from the first.
  if (!instance) instance = this;
  AdMobController::GetRewardAdListeners();
}

void LevelGuiManager::OnStart() {
  Cancel(&LevelGuiManager::ShowLevelSkipVideoStep2);
  MoveDown(infiniteModeBar, kBarDrop);
  MoveDown(levelModeBar, kBarDrop);
  Log("ADJUSTING TOP BAR");
  if (optionsScreen) MoveDown(optionsScreen->FindChild("TopBar"), kOptionsBarDrop);

  const GameManager& game = *GameManager::instance;
  // Endless runs leave the last level played as it was.
  if (!game.isInfiniteMode && game.currentLevel) {
    ZorvGameLevelManager::SetLastLevelNumberPlayed(game.currentLevel->category, game.currentLevel->Number());
  }
  AskForBanner();
}

void LevelGuiManager::Restart() {
  GameManager& game = *GameManager::instance;
  HidePanels();
  if (const auto screen = FindComponent<ScreenController>()) screen->SetupAds();
  AskForBanner();
  // Must come after HidePanels, which hides this panel too. It keeps coming back until
  // HideTutorial stores 1.
  SetActive(tutorialPanel, Store::GetInt(kTutorialKey) == 0);
  sound = GetComponent<AudioSource>();

  game.gameOver = false;
  levelComplete = levelFailed = hasInvokedGameOverScreen = false;
  // An outcome that was caught but not yet shown would otherwise put its panel over the new
  // attempt.
  CancelOutcome();
  Unpause();
  ShowScoreAndTime();
  distanceSlider->SetValue(0);
  SetActive(optionsButton, true);
  // HidePanels has hidden both bars, so the one for the current mode is switched on again here.
  SetActive(game.isInfiniteMode ? infiniteModeBar : levelModeBar, true);

  if (game.isInfiniteMode) {
    // Retrying the level that was lost last keeps the count, and starting a different one clears
    // it. After three losses on level 5 the count is 2; a restart on level 6 makes it 0.
    ShowNumber(infiniteModeHighScoreTextField, EndlessBest());
  } else if (game.currentLevel && previousLevelNumber != game.currentLevel->Number()) {
    currentLevelNumberOfLoses = 0;
  }
}

void LevelGuiManager::OnFrame() {
  if (Input::KeyDown(Key::F1)) Time::SetScale(0);
  if (Input::KeyDown(Key::F2)) Time::SetScale(1);
  if (Input::KeyDown(Key::Escape)) {
    if (GameManager::instance->gameOver) return HomeBtn();
    if (gamePause) {
      ResumeBtn();
    } else {
      PauseBtn();
    }
  }
  // From here on the texts keep their last values, and WatchOutcome can't schedule a second
  // screen. The keys above still work.
  if (hasInvokedGameOverScreen) return;
  ShowScoreAndTime();
  WatchOutcome();
}

void LevelGuiManager::ShowScoreAndTime() {
  ShowNumber(scoreTextField, GameManager::instance->currentScore);
  ShowNumber(infiniteModeScoreTextField, GameManager::instance->currentScore);
  // Reads 0 until the level is ready, as the start time may still be that of the previous attempt.
  const float seconds = LevelCreator::isReadyToPlay ? Time::Now() - startingTimeInSeconds : 0;
  timeTextField->text = Util::GetTimeTextFromSeconds(seconds);
}

void LevelGuiManager::StartTimer() { startingTimeInSeconds = Time::Now(); }

// Panels and buttons.

void LevelGuiManager::HidePanels() {
  HideBars();
  for (const auto& panel : {pausePanel, watchVideoPromptPanel, watchVideoResultPanel,
                            alreadyUnlockedNextLevelPrompt, gameOverWinScreen, gameOverWinScreenInfiniteMode,
                            gameOverLoseScreen, tutorialPanel, winParticleSystem, brokenLevelNotice}) {
    SetActive(panel, false);
  }
  // Apart from the list because it is a Text and not a SceneObject.
  SetActive(levelStatus, false);
}

void LevelGuiManager::HideBars() {
  SetActive(levelModeBar, false);
  SetActive(infiniteModeBar, false);
}

void LevelGuiManager::HideTutorial() {
  SetActive(tutorialPanel, false);
  Store::SetInt(kTutorialKey, 1);
}

void LevelGuiManager::ShowBrokenLevelNotice() {
  // Has to run first, since it hides the notice as well.
  HidePanels();
  HideLoadingScreenWithoutFade();
  SetActive(brokenLevelNotice, true);
  // So that the back key goes home too.
  GameManager::instance->gameOver = true;
}

void LevelGuiManager::ShowButtons() {
  for (const auto& button : buttonsToHide) SetActive(button, true);
}

void LevelGuiManager::HideButtons() {
  for (const auto& button : buttonsToHide) HideButton(button);
}

void LevelGuiManager::PlayClick() { PlayEffect(sound); }

// The pause.

void LevelGuiManager::PauseBtn() {
  // The flag is set as soon as the outcome is caught, so pausing is already refused during the
  // delay before the panel.
  if (hasInvokedGameOverScreen) return;
  ShowButtons();
  PlayClick();
  SetActive(pausePanel, true);
  // The toggles are set to the stored options without notifying, so opening the panel does not
  // count as a change by the player.
  if (altSFXToggle) altSFXToggle->SetIsOnWithoutNotify(GetShouldUseAltSFX());
  if (bgrAnimToggle) bgrAnimToggle->SetIsOnWithoutNotify(GetEnableBgrAnimToggleStatus());
  Time::SetScale(0);
  gamePause = true;
  pauseTimeInSeconds = Time::Now();
}

void LevelGuiManager::ResumeBtn() {
  PlayClick();
  Unpause();
  // Moves the start by the length of the pause. With a start at 10, a pause at 30 and a resume at
  // 50, the start becomes 30 and the clock reads 20, as it did at the pause. Needs a PauseBtn
  // before it, which notes the pause time.
  startingTimeInSeconds += Time::Now() - pauseTimeInSeconds;
}

// Leaves the start time alone, because Restart, HomeBtn and NextLevelButton end the attempt and
// only ResumeBtn carries it on.
void LevelGuiManager::Unpause() {
  SetActive(pausePanel, false);
  Time::SetScale(1);
  gamePause = false;
}

// The overlay.

void LevelGuiManager::ShowLoadingScreen() {
  Log("ShowLoadingScreen");
  FadeOverlayIn();
}

Ref<UIAnimation> LevelGuiManager::FadeOverlayIn() {
  if (!loadingScreen) return nullptr;
  loadingScreen->SetActive(true);
  return RestartFade(loaderAnim, *loadingScreen, 0, 1, kFadeInSeconds);
}

void LevelGuiManager::HideLoadingScreen() {
  Log("LevelGUManager::HideLoadingScreen");
  if (!loadingScreen || !loadingScreen->IsActiveSelf()) return;
  // The overlay has to stay active while it fades, so the callback deactivates it.
  RestartFade(loaderAnim, *loadingScreen, 1, 0, kFadeOutSeconds)
      .OnAnimationFinished.Add(*this, &LevelGuiManager::HideLoadingScreenAfterFadeOut);
}

void LevelGuiManager::HideLoadingScreenAfterFadeOut() {
  Log("LevelGUManager::HideLoadingScreenAfterFadeOut");
  loaderAnim = nullptr;
  SetActive(loadingScreen, false);
}

void LevelGuiManager::HideLoadingScreenWithoutFade() {
  Log("LevelGUManager::HideLoadingScreenWithoutFade()");
  SetActive(loadingScreen, false);
}

// The options.

void LevelGuiManager::SoundBtn() {
  PlayClick();
  master_sound::TurnOn(!master_sound::IsOn());
  // Read again after the switch, so the picture shows the new state: index 0 when off, 1 when on.
  if (soundImage) soundImage->sprite = soundSprite[master_sound::IsOn()];
}

void LevelGuiManager::OnAltSFXToggleChanged(bool on) {
  Log("OnAltSFXToggleChanged to {}", on);
  SetShouldUseAltSFX(on);
}

bool LevelGuiManager::GetShouldUseAltSFX() { return Store::GetInt(kAltSoundsKey, 0) == 1; }

void LevelGuiManager::SetShouldUseAltSFX(bool on) {
  // The player piece and the tap handler hold their own flags, while the jingles read the store,
  // so all three are written together.
  PlayerZorva::shouldUseAltSound = InputHandler::shouldUseAltSound = on;
  Store::SetInt(kAltSoundsKey, on);
}

void LevelGuiManager::OnEnableBgrAnimToggleStatusChanged(bool on) {
  Log("OnEnableBgrAnimToggleStatusChanged to {}", on);
  SetEnableBgrAnimToggleStatus(on);
}

bool LevelGuiManager::GetEnableBgrAnimToggleStatus() {
  // On unless 0 has been stored, whereas the alternative sounds are off by default.
  return Store::GetInt(kBackgroundAnimationKey, 1) == 1;
}

void LevelGuiManager::SetEnableBgrAnimToggleStatus(bool on) {
  Log("SetEnableBgrAnimToggleStatus {}", on);
  Store::SetInt(kBackgroundAnimationKey, on);
  if (const auto glow = FindComponent<GlowBgrController>()) glow->SetEnabled(on);
}

}  // namespace zorva
