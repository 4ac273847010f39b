/*
 * Turns flags raised by ad event handlers into work in the frame step. Pending events are
 * processed first, so signals they raise can be served in the same frame. Each flag is cleared as
 * it is read, which makes several signals of one kind before a frame count as one.
 */
#include "ads/ad_mob_listener.h"

#include "ads/ad_mob_app_open_ad_manager.h"
#include "ads/ad_mob_controller.h"
#include "ads/generic_game_settings.h"
#include "screens/screen_controller.h"

namespace zorva {
namespace {

bool Take(bool& signal) { return std::exchange(signal, false); }

bool MayReload(bool onlyInSetup) { return GenericGameSettings::instance && !onlyInSetup; }

void Reload(std::string_view kind, bool onlyInSetup, void (*create)()) {
  Log("AdMobListener::OnFrame reloading the {}", kind);
  // The signal has already been taken by now, so a reload refused here is dropped, not postponed.
  if (MayReload(onlyInSetup)) create();
}

}  // namespace

void AdMobListener::OnFrame() {
  AdMobController::ProcessPendingAdEvents();
  if (Take(shouldHandleAppOpenAdClosed)) ReportAppOpenAdClosed();

  const auto& settings = GenericGameSettings::instance;
  if (!appOpenAdManager && settings && settings->allowAppOpenAds) {
    appOpenAdManager = &AdMobAppOpenAdManager::Instance();
  }
  ServeOneReload();

  // The signal is taken first, so it is used up even when the banner is meant to stay visible.
  if (Take(AdMobController::shouldHandleBannerAdReceived) && !AdMobController::isBannerSetToVisibleByApp) {
    AdMobController::HideBannerAd();
  }
}

void AdMobListener::ReportAppOpenAdClosed() {
  Log("AdMobListener::OnFrame the app-open ad has closed");
  for (const auto& screen : FindComponents<ScreenController>()) screen->OnAppOpenAdClosed();
}

// The chain stops at the first signal it takes and leaves later ones set. If the rewarded video
// and the interstitial both ask, the video reloads in this frame and the interstitial in the next,
// unless an earlier kind asks again. An app-open signal stays set until there is a manager.
void AdMobListener::ServeOneReload() {
  if (appOpenAdManager && Take(AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived)) {
    ReloadAppOpenAd();
  } else if (Take(AdMobController::shouldLoadRewardInterstitialAdSignalReceived)) {
    Reload("rewarded interstitial", GenericGameSettings::onlyLoadRewardedInterstitialAdInSetupAdFunction,
           AdMobController::CreateRewardBasedInterstitial);
  } else if (Take(AdMobController::shouldLoadRewardedBasedVideoAdSignalReceived)) {
    Reload("rewarded video", GenericGameSettings::onlyLoadRewardedVideoAdInSetupAdFunction,
           AdMobController::CreateRewardBasedVideo);
  } else if (Take(AdMobController::shouldLoadInterstitialAdSignalReceived)) {
    Reload("interstitial", GenericGameSettings::onlyLoadRewardedInterstitialAdInSetupAdFunction,
           AdMobController::CreateFullscreen);
  }
}

void AdMobListener::ReloadAppOpenAd() {
  Log("AdMobListener::OnFrame appOpenLoadRequestCount={} appOpenLoadInterval={}", appOpenLoadRequestCount,
      GenericGameSettings::appOpenLoadInterval);
  // With an interval of 3, request 1 loads, 2 and 3 are skipped, 4 resets the count to 0 and 5
  // loads again.
  if (++appOpenLoadRequestCount == 1) {
    if (MayReload(GenericGameSettings::onlyLoadAppOpenAdInSetupAdFunction)) appOpenAdManager->LoadAd();
  } else if (appOpenLoadRequestCount > GenericGameSettings::appOpenLoadInterval) {
    appOpenLoadRequestCount = 0;
  }
}

}  // namespace zorva
