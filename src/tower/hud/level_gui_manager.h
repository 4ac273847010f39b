#pragma once

#include <array>
#include <string>
#include <vector>

#include "ads/reward_ad_listener.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/per_run.h"
#include "screens/animation/ui_animation.h"
#include "screens/fitting/custom_aspect_ratio_switcher.h"

namespace zorva {

class GameWinPanel;

/// What follows an ad break. Only `NextLevel` is ever asked for.
enum class AFTER_INTERSTITIAL_ACTION { NextLevel, RestartLevel, GotoMainMenu, Undefined };

/// The level's HUD. It pauses, turns the player piece's fate into records and a results or lose screen, and
/// leads on to the next level, a retry or home.
class LevelGuiManager : public RewardAdListener, public ICustomAspectRatioSwitcherListener {
 public:
  /// How far the bars move down on the first frame, to clear the banner.
  static constexpr float kBarDrop = 180;

  static inline Ref<LevelGuiManager> instance;
  /// The number of the level that was lost last.
  static inline auto& previousLevelNumber = PerRun(-1);
  /// Losses in a row on that level, not counting the first.
  static inline auto& currentLevelNumberOfLoses = PerRun(0);
  static inline auto& USE_INTERSTITIAL_WAIT_SCREEN = PerRun(true);
  static inline auto& unlimitedRewardMessage = PerRun<std::string>(
      "It appears that you're having difficulties with this level.  View an advertisement video to receive "
      "one \"Skip Level\" pass?");

  LevelGuiManager();

  Ref<Text> scoreTextField, timeTextField, levelNumberTextField, distanceTextField;
  Ref<Text> infiniteModeScoreTextField, infiniteModeHighScoreTextField;
  /// Shown from the moment that the level is decided.
  Ref<Text> levelStatus;
  Ref<Slider> distanceSlider;
  std::vector<Ref<Image>> starImgs;
  Ref<SceneObject> levelModeBar, infiniteModeBar, optionsButton, tutorialPanel;

  Ref<SceneObject> pausePanel, optionsScreen;
  Ref<Toggle> altSFXToggle, bgrAnimToggle;
  Ref<Image> soundImage;
  /// Muted, then audible.
  std::array<Sprite, 2> soundSprite;

  /// Each carries a `GameWinPanel`.
  Ref<SceneObject> gameOverWinScreen, gameOverWinScreenInfiniteMode;
  Ref<SceneObject> gameOverLoseScreen, winParticleSystem, brokenLevelNotice;
  Ref<SceneObject> watchVideoPromptPanel, watchVideoResultPanel, alreadyUnlockedNextLevelPrompt;
  /// The overlay that covers a rebuild. It carries a canvas group.
  Ref<SceneObject> loadingScreen;
  /// Shown at a pause and at the outcome, and hidden on leaving.
  std::vector<Ref<SceneObject>> buttonsToHide;
  AudioClip gameWinSound, altGameWinSound, gameLostSound, altGameLostSound, rewardEarnedSound;

  bool gamePause = false;
  bool levelComplete = false;
  bool levelFailed = false;
  float startingTimeInSeconds = 0;

  // For the builder and the tap handler.
  void Restart();
  void HidePanels();
  void HideTutorial();
  void StartTimer();
  /// In place of a level whose file can't be used; it leads home.
  void ShowBrokenLevelNotice();

  // The overlay.
  void ShowLoadingScreen();
  void HideLoadingScreen();
  void HideLoadingScreenWithoutFade();

  // For the controls.
  void PauseBtn();
  void ResumeBtn();
  void HomeBtn();
  void NextLevelButton();
  void ReloadLevel();
  void ReloadLevelOnLose();
  void SoundBtn();
  void AboutUsBtn() { PlayClick(); }
  void HideButton(const Ref<SceneObject>& button) { SetActive(button, false); }
  void OnAltSFXToggleChanged(bool on);
  void OnEnableBgrAnimToggleStatusChanged(bool on);

  // The ad breaks and the offer to skip a level, in level_gui_manager_ads.cpp.
  /// Runs `action` after an interstitial, or at once when there is none to show.
  void ShowInterstitial(AFTER_INTERSTITIAL_ACTION action);
  /// Leaves it to the screen's pacing.
  void ShowInterstitial();
  bool IsInterstitialAvailable();
  /// The banner comes a few seconds into the level.
  static void AskForBanner();
  bool HasNextLevel() const;
  bool IsNextLevelUnlocked() const;
  void ShowLevelSkipVideo();
  /// Also ends the ad breaks for as long as the scene lives.
  void RefuseSkipLevelVideo();
  void HideWatchVideoPrompt() { SetActive(watchVideoPromptPanel, false); }
  void AcceptSkipAlreadyUnlockedLevelPrompt();
  void RefuseSkipAlreadyUnlockedLevelPrompt() { SetActive(alreadyUnlockedNextLevelPrompt, false); }
  void OnSkipLevelButtonAfterRewardVideoIsEarned();
  void OnRewardVideoCompleted() override;
  void OnRewardVideoClosed() override;
  void OnRewardVideoFailedToShow() override;

  // The stored options.
  static bool GetShouldUseAltSFX();
  static void SetShouldUseAltSFX(bool on);
  static bool GetEnableBgrAnimToggleStatus();
  static void SetEnableBgrAnimToggleStatus(bool on);

  /// The anchors already keep the HUD in place.
  void OnCustomAspectRatioSwitcherResizeEvent(CustomAspectRatioSwitcher&) override {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowScoreAndTime();
  void ShowButtons();
  void HideButtons();
  void HideBars();
  void PlayClick();
  void Unpause();
  /// Empty without an overlay.
  Ref<UIAnimation> FadeOverlayIn();
  void HideLoadingScreenAfterFadeOut();

  // The outcome, in level_gui_manager_outcome.cpp.
  void WatchOutcome();
  void CancelOutcome();
  void ShowGameWinScreen();
  void RecordWin(GameWinPanel& results);
  void ShowGameLostScreen();
  void RecordLoss();
  void ShowEndlessResults();
  static int EndlessBest();

  // Leaving, in level_gui_manager_navigation.cpp.
  void ReloadLevelStep2();
  void HandleAfterInterstitialAction();

  // Ads, in level_gui_manager_ads.cpp.
  static constexpr int kFirstLevelWithBreaks = 3;
  void BreakBeforeRetry();
  void ShowWaitForAdScreen();
  void WaitForAdScreenFadedIn(SceneObject&) {}  ///< Deliberately inert.
  void HideWaitForAdScreen();
  void OnInterstitialClosedSignalFromListener() { HandleAfterInterstitialAction(); }
  void OfferToSkip();
  void ShowLevelSkipVideoStep2();
  void OnRewardVideoFinishedPlaying();

  Ref<AudioSource> sound;
  Ref<UIAnimation> loaderAnim;
  bool hasInvokedGameOverScreen = false;
  bool isReloading = false;
  bool skipLevelVideoRefused = false;
  /// The next level has been picked, and further presses must not pick the one after it.
  bool isMovingOn_ = false;
  float pauseTimeInSeconds = 0;
  float finalTimeInSeconds = 0;
  AFTER_INTERSTITIAL_ACTION afterInterstitialAction = AFTER_INTERSTITIAL_ACTION::Undefined;
};

}  // namespace zorva
