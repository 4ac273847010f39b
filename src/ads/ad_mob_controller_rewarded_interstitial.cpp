// The ad service's rewarded interstitial, which the game does not use at present.

#include "ads/ad_mob_controller.h"
#include "ads/ad_support.h"
#include "ads/reward_ad_listener.h"
#include "ads/wux_ad_settings.h"

namespace zorva {

// Entry point for loading one of these ads; AdMobListener also calls it through ServeOneReload
// once the reload signal is set. The work and its conditions are in
// RequestRewardBasedInterstitial.
void AdMobController::CreateRewardBasedInterstitial() {
  Log("AdMobController::CreateRewardBasedInterstitial ENABLE_REWARDED_INTERSTITIAL_ADS={}",
      ENABLE_REWARDED_INTERSTITIAL_ADS);
  if (ENABLE_REWARDED_INTERSTITIAL_ADS) RequestRewardBasedInterstitial();
}

// Loads a new ad unless one is ready, the unit id is empty or the last request is too recent. The
// new ad waits in loadingRewardInterstitial_ until its Loaded event moves it to
// rewardInterstitialAd.
void AdMobController::RequestRewardBasedInterstitial() {
  Log("AdMobController::RequestRewardBasedInterstitial ENABLE_REWARDED_INTERSTITIAL_ADS={}",
      ENABLE_REWARDED_INTERSTITIAL_ADS);
  if (!ENABLE_REWARDED_INTERSTITIAL_ADS) return;
  Initialize();
  if (!isInitialized) return;

  const std::string id = WuxAdSettings::AdMobAndroidRewardedInterstitialId();
  // Asking has a side effect: a stale ad is disposed of here, which also sets the request
  // timestamp to 0. The spacing check below then lets the replacement through at once.
  const bool isReady = IsRewardInterstitialReady();
  Log("AdMobController::RequestRewardBasedInterstitial IsRewardInterstitialReady()={}", isReady);
  if (id.empty()) return;
  if (ads::IsWithin(kRewardRequestSpacing, lastRewardInterstitialRequestTimestamp)) {
    return Log("AdMobController::RequestRewardBasedInterstitial cancelled bacuse it's too soon.");
  }
  if (isReady) return;

  DisposeRewardInterstitial();
  ads::IgnoringErrors([&] {
    using enum AdEvent::Type;
    // Kept apart from rewardInterstitialAd, so an ad that is still loading can't be taken for one
    // that can be shown.
    loadingRewardInterstitial_ = CreateAd({AdKind::RewardedInterstitial, UnitId(id, "rewardedInterstitial")},
                                          {{Loaded, RewardInterstitialAdLoadCallback},
                                           {FailedToLoad, RewardInterstitialAdLoadCallback},
                                           {FailedToShow, HandleRewardInterstitialAdFailedToPresent},
                                           {Opened, HandleRewardInterstitialAdDidPresent},
                                           {Closed, HandleRewardInterstitialAdDidDismiss},
                                           {Paid, HandleRewardInterstitialPaidEvent},
                                           {EarnedReward, UserEarnedRewardInterstitialCallback}});
    loadingRewardInterstitial_->Load(createAdRequest());
    // Reached only when CreateAd and Load did not throw. Otherwise the timestamp stays at the 0
    // that DisposeRewardInterstitial left, and the next attempt need not wait.
    lastRewardInterstitialRequestTimestamp = Time::Now();
  });
}

// Serves both results of a load. A failure is only logged and raises no reload signal, so another
// attempt has to come from a new request.
void AdMobController::RewardInterstitialAdLoadCallback(const AdEvent& event) {
  Log("AdMobController::RewardInterstitialAdLoadCallback");
  if (event.type == AdEvent::Type::FailedToLoad) {
    return Log("AdMobController::RewardInterstitialAdLoadCallback error={}", event.text);
  }
  // A late event from an ad that has since been replaced must not take the place of the current
  // one.
  if (event.ad != loadingRewardInterstitial_) return;
  rewardInterstitialAd = std::exchange(loadingRewardInterstitial_, nullptr);
  isRewardInterstitialAdShown = false;
}

// An ad counts as ready when it has loaded, is not stale and has not been shown. This is more than
// a query, since it discards a stale ad.
bool AdMobController::IsRewardInterstitialReady() {
  if (!ENABLE_REWARDED_INTERSTITIAL_ADS) return false;
  if (rewardInterstitialAd &&
      IsStale(lastRewardInterstitialRequestTimestamp, lastRewardInterstitialLoadTime)) {
    DisposeRewardInterstitial();
    return false;
  }
  if (!rewardInterstitialAd || isRewardInterstitialAdShown) {
    Log("AdMobController::IsRewardInterstitialReady() returning false");
    return false;
  }
  Log("AdMobController::IsRewardInterstitialReady() isRewardInterstitialAdShown={}",
      isRewardInterstitialAdShown);
  return true;
}

void AdMobController::ShowRewardInterstitialAd() {
  Log("AdMobController::ShowRewardInterstitialAd ENABLE_REWARDED_INTERSTITIAL_ADS={}",
      ENABLE_REWARDED_INTERSTITIAL_ADS);
  // Tests only that an ad is held. Staleness and an earlier showing are judged by
  // IsRewardInterstitialReady.
  if (!ENABLE_REWARDED_INTERSTITIAL_ADS || !isInitialized || !rewardInterstitialAd) return;
  // Set before Show, so that the ad counts as used even if the call throws.
  isRewardInterstitialAdShown = true;
  ads::IgnoringErrors([] { rewardInterstitialAd->Show(); });
}

void AdMobController::DisposeRewardInterstitial() {
  Log("AdMobController::DisposeRewardInterstitial");
  if (!isInitialized) return;
  ads::Discard(rewardInterstitialAd);
  ads::Discard(loadingRewardInterstitial_);
  isRewardInterstitialAdShown = true;
  // 0 means "never requested", so the spacing rule does not hold back the request that follows a
  // disposal.
  lastRewardInterstitialRequestTimestamp = 0;
  lastRewardInterstitialLoadTime = Time::Today();
}

void AdMobController::HandleRewardInterstitialAdFailedToPresent(const AdEvent& event) {
  Log("AdMobController::Rewarded interstitial ad has failed to present.{}", event.text);
  NotifyListeners({&RewardAdListener::OnRewardVideoFailedToShow});
  // Only raises a flag; the reload itself happens in a frame step of AdMobListener, outside this
  // handler.
  shouldLoadRewardInterstitialAdSignalReceived = true;
}

void AdMobController::HandleRewardInterstitialAdDidPresent(const AdEvent& event) {
  // The comparison keeps an event from an older ad from marking the current one as used.
  if (event.ad == rewardInterstitialAd) isRewardInterstitialAdShown = true;
  Log("AdMobController::Rewarded interstitial ad has presented.");
}

void AdMobController::HandleRewardInterstitialAdDidDismiss(const AdEvent&) {
  Log("AdMobController::Rewarded interstitial ad has dismissed presentation.");
  shouldLoadRewardInterstitialAdSignalReceived = true;
}

void AdMobController::HandleRewardInterstitialPaidEvent(const AdEvent&) {
  Log("Rewarded interstitial ad has received a paid event.");
}

// Listeners hear of both the close and the reward here, as soon as it is earned. The dismissal
// handler notifies nobody and only asks for a reload.
void AdMobController::UserEarnedRewardInterstitialCallback(const AdEvent& event) {
  Log("AdMobController::UserEarnedRewardInterstitialCallback event received for {} {}", event.amount,
      event.text);
  NotifyCachedListeners({&RewardAdListener::OnRewardVideoClosed, &RewardAdListener::OnRewardVideoCompleted});
}

}  // namespace zorva
