#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/graphics/text_style.h"
#include "screens/screen_messages.h"
#include "screens/section_controller.h"

namespace zorva {

/// The base of every screen: it starts the screen's music, answers the consent and volume broadcasts, and
/// pauses the game. A scene keeps its screen on the object named "ScreenController".
class ScreenController : public SectionController {
 public:
  static constexpr std::string_view kObjectName = "ScreenController";

  ScreenController();

  /// Without one, whatever plays goes on playing.
  AudioClip musicAudioClip;
  /// Whether the screen manages the ads when the app leaves and returns.
  bool shouldHandlePause = false;
  /// The link of the promotion popup.
  std::string promoURL;

  /// When the run's first screen was created.
  static inline auto& startupTime = PerRun(Time::Date());

  void Pause(bool shouldPause);
  bool IsPaused() const { return isPaused; }
  /// Set when an older screen has been asked to sign the player up.
  bool IsSignupPopUpOpen() const { return isSignupPopUpOpen; }

  virtual void OnGDPRChanged();
  virtual void OnGDPRChanged(const std::string& choice);
  virtual void OnGDPRButtonClicked();
  virtual void OnPrivacyPolicyButtonClicked() { OpenPrivacyPolicy(); }
  void OpenPrivacyPolicy();

  // Each from 0 to 100.
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);
  void GetSoundVolumesFromPreference();

  // Deliberately inert hooks.
  void CheckForSpecialKeys() {}
  void LoadSplashScreen() {}

  // The pacing of ads, in screen_controller_ads.cpp. Its state is shared by all screens, while its delayed
  // steps end with the screen that asked for them.

  /// How long the banner waits at the start of a level and after the browser has closed.
  static constexpr float kBannerDelay = 4;
  /// Real time from the start of the app.
  static constexpr float durationBeforeCanShowInterstitialInSeconds = 168;
  /// Game time from the last full-screen ad, rewarded ones included.
  static constexpr float delayPerInterstitialInSeconds = 186;
  static constexpr double MIN_SECONDS_BEFORE_APP_OPEN_AD_IS_SHOWN = 20;
  static constexpr double MIN_SECONDS_BETWEEN_APP_OPEN_ADS = 20;

  /// Requests the full-screen ads that are missing, and collects the scene's reward listeners.
  void SetupAds();
  void CreateFullscreenAd();
  void CreateRewardBasedVideo();
  void GetRewardAdListeners();
  void DisposeAllAds();

  /// Refused while the browser is open, and put off right after a full-screen ad.
  virtual void ShowBannerAd(bool shouldBeOnTop);
  void CallShowBannerAd() { ShowBannerAd(true); }
  /// Shows the top banner after the delay, if it is marked as wanted by then.
  void InvokeShowBannerAd(float delayInSeconds);
  void SetBannerAdWasVisibleFlag(bool isVisible) { bannerAdWasOn = isVisible; }
  void HideBannerAd();
  void DisposeBannerAd();

  static inline auto& isInAppBrowserOpen = PerRun(false);
  static void SetInAppBrowserIsOpen(bool isOpen);
  void onBrowserClosed();

  bool CanShowInterstitial(bool shouldIgnoreLastDisplayTime);
  /// True when the ad service has begun to show one.
  bool ShowInterstitial(bool shouldIgnoreLastDisplayTime = false);
  bool IsInterstitialAvailable();
  bool IsInterstitialOpen();
  void HideInterstitial();

  bool IsRewardAdAvailable();
  bool IsRewardInterstitialAdAvailable();
  void ShowRewardAd();
  void ShowRewardInterstitialAd();

  void SetInterstitialWaitMesssage(std::string message, std::string waitMessage);
  void ShowInterstitialWaitOverlay();
  void HideInterstitialWaitOverlay();
  bool HasInterstitialWaitOverlay();
  void CancelShowInterstitialWaitOverlay();
  void ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(float overlayDurationInSeconds);
  virtual void ShowInterstitialAfterWaitOverlay();
  /// Lets whoever waits for an interstitial go on although none was shown.
  void SendInterstitialClosedMessage();

  bool CanShowAppOpenAd();
  void OnAppOpenAdClosed();
  void HideSplashScreen();
  // Deliberately inert while app-open ads are switched off.
  void ShowAppOpenAd() { Log("ScreenController::ShowAppOpenAd"); }
  void ShowSplashScreen() { Log("ScreenController::ShowSplashScreen"); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

  /// Lets the aspect hook see the main camera.
  static void FitMainCamera();

  // The world points of the safe area's left corners, as they were when the screen was created.
  Vec3 bottomPosition{0};
  Vec3 topPosition{0};
  bool isPaused = false;
  float mOriginalTimeScale = 1;

  bool shouldShowSignupPopUp = false;
  bool isSignupPopUpOpen = false;

  // The measures of an immediate-mode overlay, which no screen draws at present.
  TextStyle guiSkin;
  float originalGUIWidth = 500;
  float originalGUIHeight = 300;
  Vec3 guiScaleVector{0};

 private:
  void StartOwnMusic();

  void SuspendBannerAd(bool shouldReturn);
  void ShowBannertAdAfterLostFocusDelay();
  void ShowBannertAdAfterAppOpenAdDelay();
  void PrepareForFullScreenAd();
  static void MarkFullScreenAd();
  void LeaveForeground();
  void ReturnToForeground();
  void CancelAppOpenAd();

  std::string interstitialWaitOverlayMessage;
  std::string interstitialWaitOverlayWaitMessage = "Please wait";

  /// A delayed step shows the banner only while this is set.
  static inline auto& bannerAdWasOn = PerRun(false);
  static inline auto& bannerAdWasOnBeforeAppOpen = PerRun(false);
  /// The banner is on its way back, and requests for it are put off.
  static inline auto& showBannertAdAfterLostFocusDelayInvoked = PerRun(false);
  /// A full-screen ad has begun, so the next pause is its doing.
  static inline auto& wasShowingInterstitialBeforeLostFocus = PerRun(false);
  static inline auto& wasShowingAppOpen = PerRun(false);
  /// Game time; 0 before the first ad.
  static inline auto& lastInterstitialDisplayTimeInSeconds = PerRun(0.0f);
  // Real time.
  static inline auto& lastInterstitialLoadRequestTimeInSeconds = PerRun(0.0f);
  static inline auto& pauseStartTimeInSeconds = PerRun(0.0f);
  // Deliberately inert: nothing reads these.
  static inline auto& lastBannerAdDisplayTimeInSeconds = PerRun(0.0f);
  static inline auto& afterPauseCountdownBeforeShowingAppOpenAd = PerRun(0);
  static inline auto& iosBannerAdNetwork = PerRun(0);

  static inline auto& isFirstScene = PerRun(true);
};

}  // namespace zorva
