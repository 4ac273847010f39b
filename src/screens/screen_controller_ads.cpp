// When ads are shown: the pacing that all screens share.

#include "ads/ad_mob_app_open_ad_manager.h"
#include "ads/ad_mob_controller.h"
#include "ads/ad_support.h"
#include "ads/generic_game_settings.h"
#include "ads/inert_ads.h"
#include "ads/interstitial_ad_listener.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/random.h"
#include "screens/screen_controller.h"
#include "screens/startup/splash.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

// In seconds.
constexpr float kDeferredBannerDelay = 2.1f;
constexpr float kBannerDelayAfterAd = 3.1f;
constexpr float kOverlayLinger = 1;
constexpr float kSplashDuration = 2;
constexpr float kAppOpenDelay = 0.5f;
constexpr float kAppOpenDelayWithBanner = 1;
constexpr float kLongestAbsence = 7200;

constexpr int kAppOpenCountdown = 2;
// A draw of 0 to 79 lets the second provider try, while 80 or above turns it away.
constexpr int kSecondProviderPercent = 80;

/// Gives the second provider its chance of filling in. True when it has shown an ad.
bool TrySecondProvider() {
  // The draw comes first, so a losing draw returns without asking whether an ad is loaded.
  if (Random::Range(0, 100) >= kSecondProviderPercent || !AltAdsController::IsFullscreenLoaded()) {
    return false;
  }
  AltAdsController::ShowFullscreen();
  return true;
}

// Hands `canShow` back unchanged, so that each way out of `CanShowInterstitial` can log its reason
// in the same statement.
bool Verdict(bool canShow, std::string_view reason) {
  Log("ScreenController::CanShowInterstitial {} because {}", canShow, reason);
  return canShow;
}

}  // namespace

void ScreenController::SetupAds() {
  Log("ScreenController::SetupAds STARTED IN {}", TypeName(typeid(*this)));
  // The gap has to be logged before the next statement overwrites the time, or it would come out
  // as about zero.
  Log("ScreenController::SetupAds seconds since the last call={}",
      Time::RealNow() - lastInterstitialLoadRequestTimeInSeconds);
  lastInterstitialLoadRequestTimeInSeconds = Time::RealNow();
  CreateFullscreenAd();
  AdMobController::CreateRewardBasedVideo();
  AdMobController::ReleaseRewardAdListeners();
  AdMobController::GetRewardAdListeners();
}

void ScreenController::CreateFullscreenAd() { AdMobController::CreateFullscreen(); }

void ScreenController::CreateRewardBasedVideo() {
  GetRewardAdListeners();
  AdMobController::CreateRewardBasedVideo();
}

void ScreenController::GetRewardAdListeners() { AdMobController::GetRewardAdListeners(); }

void ScreenController::DisposeAllAds() {
  HideBannerAd();
  AdMobController::DisposeAllAds();
}

// The banner.

void ScreenController::ShowBannerAd(bool shouldBeOnTop) {
  // A request made while the in-app browser is open is dropped, not queued; `onBrowserClosed` asks
  // for the banner again.
  if (isInAppBrowserOpen) return;
  // Just after a full-screen ad, or while a delayed return is pending, the request turns into a
  // delayed one. Setting `bannerAdWasOn` is what lets the delayed call go ahead, and clearing the
  // ad flag keeps that call from being put off again. The delayed call asks for the top banner,
  // whatever `shouldBeOnTop` was here.
  if (showBannertAdAfterLostFocusDelayInvoked || wasShowingInterstitialBeforeLostFocus) {
    wasShowingInterstitialBeforeLostFocus = false;
    bannerAdWasOn = true;
    return InvokeShowBannerAd(kDeferredBannerDelay);
  }
  lastBannerAdDisplayTimeInSeconds = Time::Now();
  if (shouldBeOnTop) {
    AdMobController::ShowTopBannerAd();
  } else {
    AdMobController::ShowBannerAd();
  }
}

void ScreenController::HideBannerAd() {
  // A delayed show left running could bring the banner back over a full-screen ad, because
  // `SuspendBannerAd` may set `bannerAdWasOn` again right after this.
  Cancel(&ScreenController::ShowBannertAdAfterLostFocusDelay);
  bannerAdWasOn = false;
  AdMobController::HideBannerAd();
  Log("ScreenController::HideBannerAd");
  lastBannerAdDisplayTimeInSeconds = 0;
}

// Hides the banner but remembers whether it should come back. The wish must be written after
// `HideBannerAd`, which clears it.
void ScreenController::SuspendBannerAd(bool shouldReturn) {
  HideBannerAd();
  bannerAdWasOn = shouldReturn;
}

void ScreenController::DisposeBannerAd() {
  HideBannerAd();
  AdMobController::DisposeBannerAd();
}

void ScreenController::InvokeShowBannerAd(float delayInSeconds) {
  Reschedule(&ScreenController::ShowBannertAdAfterLostFocusDelay, delayInSeconds);
}

void ScreenController::ShowBannertAdAfterLostFocusDelay() {
  // The flag must be down before `ShowBannerAd` is called, or that call would take its deferring
  // branch and start another wait instead of showing the banner.
  showBannertAdAfterLostFocusDelayInvoked = false;
  if (bannerAdWasOn) ShowBannerAd(true);
}

void ScreenController::SetInAppBrowserIsOpen(bool isOpen) {
  Log("ScreenController::SetInAppBrowserIsOpen {}", isOpen);
  isInAppBrowserOpen = isOpen;
  // Hiding the banner also clears `bannerAdWasOn`, so a delayed return that is still to come will
  // not show it over the browser.
  if (const auto screen = FindComponent<ScreenController>(); screen && isOpen) screen->HideBannerAd();
}

void ScreenController::onBrowserClosed() {
  // This comes first because `ShowBannerAd` does nothing while the browser counts as open.
  SetInAppBrowserIsOpen(false);
  // The banner stays away while the consent dialog is on the screen.
  if (GDPRDialogController::isVisible) return;
  // Opening the browser has marked the banner as unwanted.
  SetBannerAdWasVisibleFlag(true);
  InvokeShowBannerAd(kBannerDelay);
}

// Full-screen ads.

bool ScreenController::CanShowInterstitial(bool shouldIgnoreLastDisplayTime) {
  // Ignoring the last display time skips both waits, the one after the app's start and the one
  // between ads. Whether an ad is loaded is checked in either case.
  if (!shouldIgnoreLastDisplayTime) {
    if (Time::RealNow() < durationBeforeCanShowInterstitialInSeconds) {
      return Verdict(false, "the app has only just started");
    }
    if (ads::IsWithin(delayPerInterstitialInSeconds, lastInterstitialDisplayTimeInSeconds)) {
      return Verdict(false, "the last ad is too recent");
    }
  }
  if (IsInterstitialAvailable()) return Verdict(true, "an ad is loaded");
  // Asking can itself put an ad on the screen. The answer is then false, so that the caller does
  // not show a second ad on top of it.
  if (TrySecondProvider()) return Verdict(false, "the second provider has shown its ad");
  return IsInterstitialAvailable() ? Verdict(true, "an ad is loaded") : Verdict(false, "no ad is loaded");
}

// True means that the main provider was told to show its ad. False covers every other outcome,
// including an ad from the second provider, so a caller that gets false must carry on by itself.
bool ScreenController::ShowInterstitial(bool shouldIgnoreLastDisplayTime) {
  Log("ScreenController::ShowInterstitial shouldIgnoreLastDisplayTime={}", shouldIgnoreLastDisplayTime);
  if (!CanShowInterstitial(shouldIgnoreLastDisplayTime)) return false;
  // Looks again because the ad that `CanShowInterstitial` saw may be gone by now; the second
  // provider then gets another chance.
  if (!IsInterstitialAvailable()) {
    if (TrySecondProvider()) {
      MarkFullScreenAd();
      return false;
    }
    if (!IsInterstitialAvailable()) return false;
  }
  // An app-open ad that is still scheduled must not come up over the interstitial.
  CancelAppOpenAd();
  PrepareForFullScreenAd();
  AdMobController::ShowFullscreen();
  return true;
}

void ScreenController::PrepareForFullScreenAd() {
  // The banner's state is read as the argument, before `SuspendBannerAd` hides the banner, so the
  // wish to bring it back survives.
  SuspendBannerAd(AdMobController::isBannerSetToVisibleByApp);
  if (const auto music = MusicManager::GetInstance()) music->StopMusic();
  if (const auto sounds = SoundFxManager::GetInstance()) sounds->StopAllSounds();
  MarkFullScreenAd();
}

// The flag tells the pause handling that an ad, not the player, took the app away. The time starts
// the gap that both `CanShowInterstitial` and `CanShowAppOpenAd` measure.
void ScreenController::MarkFullScreenAd() {
  wasShowingInterstitialBeforeLostFocus = true;
  lastInterstitialDisplayTimeInSeconds = Time::Now();
}

bool ScreenController::IsInterstitialAvailable() { return AdMobController::IsFullscreenLoaded(); }
bool ScreenController::IsInterstitialOpen() { return AdMobController::IsInterstitialOpen(); }
void ScreenController::HideInterstitial() { AdMobController::HideInterstitial(); }

bool ScreenController::IsRewardAdAvailable() { return AdMobController::IsRewardVideoReady(); }

bool ScreenController::IsRewardInterstitialAdAvailable() {
  return AdMobController::IsRewardInterstitialReady();
}

// Shares the preparation of interstitials, so a reward ad also postpones the next interstitial.
// Readiness is not checked here; `IsRewardAdAvailable` answers that.
void ScreenController::ShowRewardAd() {
  PrepareForFullScreenAd();
  AdMobController::ShowRewardVideo();
}

void ScreenController::ShowRewardInterstitialAd() {
  PrepareForFullScreenAd();
  AdMobController::ShowRewardInterstitialAd();
}

// The please-wait overlay.

void ScreenController::SetInterstitialWaitMesssage(std::string message, std::string waitMessage) {
  interstitialWaitOverlayMessage = std::move(message);
  interstitialWaitOverlayWaitMessage = std::move(waitMessage);
}

void ScreenController::ShowInterstitialWaitOverlay() {
  HideBannerAd();
  // The texts are handed over before the overlay is shown.
  AdMobController::SetWaitMessage(interstitialWaitOverlayMessage, interstitialWaitOverlayWaitMessage);
  AdMobController::ShowWaitOverlay();
}

void ScreenController::HideInterstitialWaitOverlay() { AdMobController::HideWaitOverlay(); }
bool ScreenController::HasInterstitialWaitOverlay() { return AdMobController::HasWaitOverlay(); }

void ScreenController::CancelShowInterstitialWaitOverlay() {
  Cancel(&ScreenController::ShowInterstitialAfterWaitOverlay);
  HideInterstitialWaitOverlay();
}

void ScreenController::ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(
    float overlayDurationInSeconds) {
  CancelAppOpenAd();
  // A hide left over from an earlier round, which lingers for one second, would otherwise take the
  // new overlay down early.
  Cancel(&ScreenController::HideInterstitialWaitOverlay);
  ShowInterstitialWaitOverlay();
  Reschedule(&ScreenController::ShowInterstitialAfterWaitOverlay, overlayDurationInSeconds);
}

void ScreenController::ShowInterstitialAfterWaitOverlay() {
  // Drops the scheduled call in case this one came directly, so that the ad is not attempted
  // twice.
  Cancel(&ScreenController::ShowInterstitialAfterWaitOverlay);
  Cancel(&ScreenController::HideInterstitialWaitOverlay);
  if (ShowInterstitial(false)) {
    // The overlay stays for another second while the ad comes up, so the game does not show
    // through in between.
    return Schedule(&ScreenController::HideInterstitialWaitOverlay, kOverlayLinger);
  }
  HideInterstitialWaitOverlay();
  // Without an ad, the listeners are told at once that it has closed, so whatever waits for the
  // end of the ad can go on.
  SendInterstitialClosedMessage();
}

void ScreenController::SendInterstitialClosedMessage() {
  for (const auto& listener : FindComponents<InterstitialAdListener>()) listener->OnInterstitialClosed();
}

// Leaving the app and returning to it, which a full-screen ad also makes it do.

void ScreenController::OnAppPaused(bool paused) {
  if (!shouldHandlePause) return;
  Log("ScreenController::OnAppPaused {} in {} wasShowingInterstitialBeforeLostFocus={} bannerAdWasOn={}",
      paused, TypeName(typeid(*this)), wasShowingInterstitialBeforeLostFocus, bannerAdWasOn);
  if (paused) {
    LeaveForeground();
  } else {
    ReturnToForeground();
  }
}

void ScreenController::LeaveForeground() {
  pauseStartTimeInSeconds = Time::RealNow();
  // Nothing that was scheduled to show an ad may fire once the app has left the foreground.
  Cancel(&ScreenController::ShowAppOpenAd);
  Cancel(&ScreenController::ShowInterstitialAfterWaitOverlay);
  // When an ad caused the pause, `PrepareForFullScreenAd` has already hidden the banner and stored
  // the wish in `bannerAdWasOn`. Asking for the visible state now could lose that wish, so the
  // stored one is kept.
  SuspendBannerAd(wasShowingInterstitialBeforeLostFocus ? bannerAdWasOn
                                                        : AdMobController::isBannerSetToVisibleByApp);
}

void ScreenController::ReturnToForeground() {
  // After more than two hours away the ads are thrown out; exactly 7200 seconds still keeps them.
  // Disposal clears `bannerAdWasOn`, so the banner part at the end is skipped too.
  if (Time::RealNow() - pauseStartTimeInSeconds > kLongestAbsence) DisposeAllAds();
  CancelShowInterstitialWaitOverlay();
  Cancel(&ScreenController::HideInterstitialWaitOverlay);
  // Also cancels a splash hide left from an earlier return, which could cut the new splash short.
  CancelAppOpenAd();

  // Copied now because the flag is cleared further down, before the last decisions that depend on
  // it.
  const bool isBackFromAd = wasShowingInterstitialBeforeLostFocus;
  const bool canShowAppOpen = CanShowAppOpenAd();
  if (canShowAppOpen) {
    ShowSplashScreen();
    Schedule(&ScreenController::HideSplashScreen, kSplashDuration);
  } else {
    if (!isBackFromAd) AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived = true;
    HideSplashScreen();
  }

  // Coming back from a full-screen ad or from an app-open ad must not lead straight into another
  // ad.
  const bool showsAppOpen = canShowAppOpen && !isBackFromAd && !wasShowingAppOpen;
  if (showsAppOpen) {
    // Kept apart from `bannerAdWasOn` so that `OnAppOpenAdClosed` knows whether to bring the
    // banner back.
    bannerAdWasOnBeforeAppOpen = bannerAdWasOn;
    if (bannerAdWasOn) afterPauseCountdownBeforeShowingAppOpenAd = kAppOpenCountdown;
    Schedule(&ScreenController::ShowAppOpenAd, bannerAdWasOn ? kAppOpenDelayWithBanner : kAppOpenDelay);
  }
  if (!bannerAdWasOn) return;
  Cancel(&ScreenController::ShowBannertAdAfterLostFocusDelay);
  wasShowingInterstitialBeforeLostFocus = false;
  // While this is set, other calls to `ShowBannerAd` are deferred as well, so none of them can
  // beat the delay after an ad.
  showBannertAdAfterLostFocusDelayInvoked = isBackFromAd;
  // The banner returns after 3.1 seconds when an ad was open and after 2.1 otherwise. If an
  // app-open ad is coming, its closing brings the banner back instead.
  if (!showsAppOpen) InvokeShowBannerAd(isBackFromAd ? kBannerDelayAfterAd : kDeferredBannerDelay);
}

// App-open ads, which are switched off.

bool ScreenController::CanShowAppOpenAd() {
  // Three conditions must hold: the app has run long enough, no full-screen ad was marked too
  // recently, and the manager agrees. Reward ads count for the second one, because they pass
  // through `MarkFullScreenAd`.
  const std::chrono::duration<double> uptime = ads::TimeSince(startupTime);
  return uptime.count() >= MIN_SECONDS_BEFORE_APP_OPEN_AD_IS_SHOWN &&
         !ads::IsWithin(float(MIN_SECONDS_BETWEEN_APP_OPEN_ADS), lastInterstitialDisplayTimeInSeconds) &&
         AdMobAppOpenAdManager::Instance().CanShowAppOpenAd();
}

void ScreenController::CancelAppOpenAd() {
  Cancel(&ScreenController::ShowAppOpenAd);
  Cancel(&ScreenController::HideSplashScreen);
}

void ScreenController::OnAppOpenAdClosed() {
  wasShowingAppOpen = false;
  // The splash is taken down right now, so its timed hide is no longer needed.
  Cancel(&ScreenController::HideSplashScreen);
  HideSplashScreen();
  if (!bannerAdWasOnBeforeAppOpen) return;
  showBannertAdAfterLostFocusDelayInvoked = true;
  Reschedule(&ScreenController::ShowBannertAdAfterAppOpenAdDelay, kBannerDelayAfterAd);
}

void ScreenController::ShowBannertAdAfterAppOpenAdDelay() {
  bannerAdWasOnBeforeAppOpen = false;
  // The flag set in `OnAppOpenAdClosed` normally still stands, so this call is deferred once more:
  // 3.1 plus 2.1 seconds, about 5.2 after the ad closed.
  ShowBannerAd(true);
}

void ScreenController::HideSplashScreen() {
  Log("ScreenController::HideSplashScreen");
  const auto& settings = GenericGameSettings::instance;
  const auto cover = WuxSplashScreen::GetInstance();
  // The cover is left untouched unless the settings exist and allow app-open ads.
  if (settings && settings->allowAppOpenAds && cover) cover->HideSplashScreen();
}

}  // namespace zorva
