// The HUD's ad breaks and its offer to skip a level.

#include "ads/generic_game_settings.h"
#include "ads/interstitial_ad_listener.h"
#include "foundation/game_manager.h"
#include "foundation/sound/play_effect.h"
#include "foundation/zorv_game_level_manager.h"
#include "screens/animation/overlay_fade.h"
#include "screens/screen_controller.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

// The break before the next level, in game seconds. An ad stops that clock, so the last two steps come
// after it, or on time if it never shows.
constexpr float kBreakAdDelay = 0.25f;
// Must stay below kBreakSeconds, so that the overlay is gone before the next scene is asked for.
constexpr float kBreakOverlaySeconds = 0.4f;
constexpr float kBreakSeconds = 0.5f;

constexpr float kRetryAdDelay = 0.2f;
constexpr float kSkipAdDelay = 0.25f;
/// The offer comes with the 4th, 7th, 10th loss in a row.
constexpr int kLossesBetweenOffers = 3;

// Indexed by the enum's value, so the names must keep the order of AFTER_INTERSTITIAL_ACTION.
constexpr std::string_view kActionNames[] = {"NextLevel", "RestartLevel", "GotoMainMenu", "Undefined"};

const std::optional<Level>& CurrentLevel() { return GameManager::instance->currentLevel; }

// An interstitial can stand in for a reward ad only if the settings exist and allow it, and one is
// available.
bool MayInterstitialPayForSkip(ScreenController& screen) {
  const auto& settings = GenericGameSettings::instance;
  return settings && settings->allowInterstitialForReward && screen.IsInterstitialAvailable();
}

}  // namespace

LevelGuiManager::LevelGuiManager() {
  // This signal and the timer in ShowInterstitial both end in HandleAfterInterstitialAction;
  // whichever comes first uses up the action.
  Listen(kOnInterstitialClosedSignalFromListener, &LevelGuiManager::OnInterstitialClosedSignalFromListener);
}

void LevelGuiManager::AskForBanner() {
  const auto screen = FindComponent<ScreenController>();
  if (!screen) return;
  screen->SetBannerAdWasVisibleFlag(true);
  screen->InvokeShowBannerAd(ScreenController::kBannerDelay);
}

// The breaks.

void LevelGuiManager::ShowInterstitial(AFTER_INTERSTITIAL_ACTION action) {
  Log("LevelGuiManager::ShowInterstitial() theAfterInterstitialAction={} skipLevelVideoRefused={} "
      "USE_INTERSTITIAL_WAIT_SCREEN={}",
      kActionNames[size_t(action)], skipLevelVideoRefused, USE_INTERSTITIAL_WAIT_SCREEN);
  // Stored before any return, because HandleAfterInterstitialAction takes the action from this
  // field and not as an argument.
  afterInterstitialAction = action;
  if (skipLevelVideoRefused || !IsInterstitialAvailable()) return HandleAfterInterstitialAction();

  ShowWaitForAdScreen();
  if (const auto listener = FindComponent<InterstitialAdListener>()) listener->handler = Object();
  // This is the overload without arguments, which shows the ad. For the next level the steps fall
  // at 0.25 s for the ad, 0.4 s for hiding the overlay and 0.5 s for moving on.
  Reschedule(&LevelGuiManager::ShowInterstitial, kBreakAdDelay);
  Cancel(&LevelGuiManager::HideWaitForAdScreen);
  if (action == AFTER_INTERSTITIAL_ACTION::NextLevel) {
    Schedule(&LevelGuiManager::HideWaitForAdScreen, kBreakOverlaySeconds);
  }
  // Moves on even if no ad appears and no closing signal arrives. If the signal came first, the
  // action is already Undefined and this call does nothing.
  Schedule(&LevelGuiManager::HandleAfterInterstitialAction, kBreakSeconds);
}

void LevelGuiManager::ShowInterstitial() {
  if (const auto screen = FindComponent<ScreenController>()) screen->ShowInterstitial();
}

bool LevelGuiManager::IsInterstitialAvailable() {
  const auto screen = FindComponent<ScreenController>();
  // Without a screen controller the answer is false, and the caller goes on without a break.
  return screen && screen->CanShowInterstitial(false);
}

// Sets no action, so the closing of this ad does not lead anywhere by itself; ReloadLevelStep2
// does the rebuild. Levels 1 and 2 get no break, nor does a player who has refused the offer.
void LevelGuiManager::BreakBeforeRetry() {
  const auto& level = CurrentLevel();
  if (!level || level->Number() < kFirstLevelWithBreaks || skipLevelVideoRefused) return;
  if (!FindComponent<ScreenController>()) return;
  Log("LevelGUIManager::ReloadLevel calling showInterstitial()");
  // Falls just before the rebuild, which ReloadLevel schedules at 0.25 s.
  Reschedule(&LevelGuiManager::ShowInterstitial, kRetryAdDelay);
}

void LevelGuiManager::ShowWaitForAdScreen() {
  Log("ShowWaitForAdScreen");
  if (const auto fade = FadeOverlayIn()) {
    fade->OnAnimationFinished.Add(*this, &LevelGuiManager::WaitForAdScreenFadedIn);
  }
}

void LevelGuiManager::HideWaitForAdScreen() {
  // The fade is dropped before its overlay is deactivated.
  DiscardFade(loaderAnim);
  SetActive(loadingScreen, false);
}

// The offer.

void LevelGuiManager::OfferToSkip() {
  const auto screen = FindComponent<ScreenController>();
  const bool hasRewardAd = screen && screen->IsRewardAdAvailable();
  if (hasRewardAd) Log("screenController.IsRewardAdAvailable()={}", hasRewardAd);
  // The first loss leaves the count at 0, which the first test keeps out, since 0 % 3 is 0 too.
  // The 4th loss makes it 3 and the 7th makes it 6, and both are due.
  const bool isDue = currentLevelNumberOfLoses > 0 && currentLevelNumberOfLoses % kLossesBetweenOffers == 0;
  if (!HasNextLevel() || !isDue || !screen) return;

  // A level that is already open needs no ad, so this prompt comes before the one for the video.
  if (IsNextLevelUnlocked()) {
    SetActive(alreadyUnlockedNextLevelPrompt, true);
  } else if (hasRewardAd || MayInterstitialPayForSkip(*screen)) {
    SetActive(watchVideoPromptPanel, true);
  }
}

bool LevelGuiManager::HasNextLevel() const {
  const auto& level = CurrentLevel();
  if (!level) return false;
  Log("LevelGUIManager::HasNextLevel() GameManager.instance.currentLevel.index={}", level->index);
  return GameManager::instance->GetNextLevel(level->category, level->index).has_value();
}

bool LevelGuiManager::IsNextLevelUnlocked() const {
  const auto& level = CurrentLevel();
  if (!level) return false;
  Log("LevelGUIManager::IsNextLevelBeaten() GameManager.instance.currentLevel.index={}", level->index);
  // The records go by level number, while GetNextLevel goes by index.
  return ZorvGameLevelManager::IsUnlocked(level->category, level->Number() + 1);
}

void LevelGuiManager::ShowLevelSkipVideo() {
  HideWatchVideoPrompt();
  Reschedule(&LevelGuiManager::ShowLevelSkipVideoStep2, kSkipAdDelay);
}

void LevelGuiManager::ShowLevelSkipVideoStep2() {
  // The level is unlocked first, so that no failure of the ad can cheat the player of it.
  if (const auto& level = CurrentLevel()) {
    Log("ShowLevelSkipVideoStep2 GameManager.instance.currentLevel.index={}", level->index);
    // A level opened this way is not marked as new, unlike one unlocked by a win.
    ZorvGameLevelManager::SetNewlyUnlocked(level->category, level->Number() + 1, false);
    ZorvGameLevelManager::SetUnlocked(level->category, level->Number() + 1);
  }
  const auto screen = FindComponent<ScreenController>();
  if (!screen) return;
  // A reward ad reports back through OnRewardVideoCompleted. The interstitial below does not, so
  // its result panel is put up directly.
  if (screen->IsRewardAdAvailable()) return screen->ShowRewardAd();
  screen->ShowInterstitial(true);
  OnRewardVideoFinishedPlaying();
}

void LevelGuiManager::RefuseSkipLevelVideo() {
  HideWatchVideoPrompt();
  skipLevelVideoRefused = true;
}

void LevelGuiManager::AcceptSkipAlreadyUnlockedLevelPrompt() {
  if (!CurrentLevel()) return;
  SetActive(gameOverLoseScreen, false);
  SetActive(alreadyUnlockedNextLevelPrompt, false);
  // Moving on, with its guard against repeated presses and its possible ad break, is left to
  // NextLevelButton.
  NextLevelButton();
}

// The unlock was stored in ShowLevelSkipVideoStep2 before the ad, so all that remains is to move
// on.
void LevelGuiManager::OnSkipLevelButtonAfterRewardVideoIsEarned() {
  if (!CurrentLevel()) return;
  SetActive(gameOverLoseScreen, false);
  NextLevelButton();
}

// The reward.

void LevelGuiManager::OnRewardVideoCompleted() {
  Log("LevelGUiManager::OnRewardVideoCompleted()");
  OnRewardVideoFinishedPlaying();
}

// Shared by the reward ad and the interstitial that replaces it. The lose screen goes too, leaving
// the result panel in its place.
void LevelGuiManager::OnRewardVideoFinishedPlaying() {
  Log("LevelGUiManager::OnRewardVideoFinishedPlaying");
  for (const auto& panel : {watchVideoPromptPanel, alreadyUnlockedNextLevelPrompt, gameOverLoseScreen}) {
    SetActive(panel, false);
  }
  SetActive(watchVideoResultPanel, true);
  PlayEffect(rewardEarnedSound);
  Log("LevelGUiManager::OnRewardVideoFinishedPlaying DONE");
}

void LevelGuiManager::OnRewardVideoClosed() { Log("LevelGUiManager::OnRewardVideoClosed()"); }

void LevelGuiManager::OnRewardVideoFailedToShow() {
  Log("LevelGUiManager::OnRewardVideoFailedToShow()");
  // Only the prompt goes; the unlock stays stored, and the lose screen is not touched.
  HideWatchVideoPrompt();
}

}  // namespace zorva
