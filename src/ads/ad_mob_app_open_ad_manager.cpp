/*
 * Keeps one loaded app open ad, and beside it one that is still loading. LoadAd requests an ad,
 * HandleAdLoaded moves it from loading_ to ad, ShowAdIfAvailable shows it, and its dismissal
 * disposes of it and raises a flag for the next load. The handlers are static and reach their
 * state through instance; before they change ad, they compare it with the event's ad, so that a
 * late event can't affect a successor.
 */
#include "ads/ad_mob_app_open_ad_manager.h"

#include "ads/ad_mob_controller.h"
#include "ads/ad_mob_listener.h"
#include "ads/ad_support.h"
#include "ads/wux_ad_settings.h"

namespace zorva {
namespace {

constexpr std::chrono::seconds kRestBetweenAds{30};
constexpr std::chrono::minutes kRestBetweenLoads{20};
constexpr std::chrono::hours kShelfLife{4};

}  // namespace

AdMobAppOpenAdManager& AdMobAppOpenAdManager::Instance() {
  if (!instance) {
    instance = std::make_unique<AdMobAppOpenAdManager>();
    instance->GetConfig();
  }
  return *instance;
}

bool AdMobAppOpenAdManager::IsAdAvailable() const {
  // The 30 seconds run from the time that HandleAdDidDismiss notes. With the last ad closed 40
  // seconds ago, one loaded 3 hours ago is available, and one loaded 4 hours ago is not.
  return ENABLE_APP_OPEN_ADS && ad && ads::TimeSince(lastDisplayTime) >= kRestBetweenAds &&
         ads::TimeSince(loadTime) < kShelfLife;
}

bool AdMobAppOpenAdManager::CanShowAppOpenAd() const {
  const bool canShow = IsReadyToShow();
  Log("AdMobAppOpenManager::CanShowAppOpenAd returning {}", canShow ? "true" : "false");
  return canShow;
}

void AdMobAppOpenAdManager::LoadAd() {
  if (!AdMobController::isInitialized || !ENABLE_APP_OPEN_ADS) return;
  Log("AdMobAppOpenManager::LoadAd ENABLE_APP_OPEN_ADS={} appOpenAdsPercentOfChanceOfShowing={}",
      ENABLE_APP_OPEN_ADS, appOpenAdsPercentOfChanceOfShowing);
  const AdUnit unit{AdKind::AppOpen, AdMobController::TEST_MODE ? WuxAdSettings::TestId("appOpen")
                                                                : WuxAdSettings::AdMobAndroidAppOpenId()};
  // An ad younger than 20 minutes is kept. An older one stays in ad while its replacement loads,
  // so there is still something to show if that load fails.
  if (unit.id.empty() || isShowingAd || (ad && ads::TimeSince(loadTime) < kRestBetweenLoads)) return;

  ads::IgnoringErrors([&] {
    using enum AdEvent::Type;
    loading_ = AdMobController::CreateAd(unit, {{Loaded, HandleAdLoaded},
                                                {FailedToLoad, HandleAdFailedToLoad},
                                                {Opened, HandleAdDidPresent},
                                                {FailedToShow, HandleAdFailedToPresent},
                                                {Closed, HandleAdDidDismiss},
                                                {Impression, HandleAdImpression},
                                                {Paid, HandlePaidEvent}});
    // Comes after the assignment, because HandleAdLoaded accepts only the ad that loading_ holds.
    loading_->Load(AdMobController::createAdRequest());
  });
}

void AdMobAppOpenAdManager::ShowAdIfAvailable() {
  if (IsReadyToShow()) ads::IgnoringErrors([this] { ad->Show(); });
}

void AdMobAppOpenAdManager::DisposeAd() {
  if (!ENABLE_APP_OPEN_ADS) return;
  ads::Discard(ad);
  // A load under way is dropped too, and if its event still arrives, it no longer matches
  // loading_.
  ads::Discard(loading_);
  // LoadAd does nothing while this is set.
  isShowingAd = false;
}

void AdMobAppOpenAdManager::HandleAdLoaded(const AdEvent& event) {
  // Another LoadAd or a DisposeAd may have replaced the ad since it was requested.
  if (event.ad != instance->loading_) return;
  instance->ad = std::exchange(instance->loading_, nullptr);
  // Both the 20 minutes before a new load and the 4 hours of shelf life count from here.
  instance->loadTime = Time::Today();
}

void AdMobAppOpenAdManager::HandleAdFailedToLoad(const AdEvent& event) {
  Log("AdMobAppOpenManager::LoadAd Failed to load the ad. (reason: {0})", event.text);
}

void AdMobAppOpenAdManager::HandleAdDidPresent(const AdEvent& event) {
  if (event.ad == instance->ad) instance->isShowingAd = true;
}

void AdMobAppOpenAdManager::HandleAdFailedToPresent(const AdEvent& event) {
  Log("Failed to present the ad (reason: {0})", event.text);
  // With ad empty, the 20 minutes no longer hold back the next LoadAd.
  if (event.ad == instance->ad) instance->ad = nullptr;
}

void AdMobAppOpenAdManager::HandleAdDidDismiss(const AdEvent& event) {
  if (event.ad == instance->ad) instance->DisposeAd();
  // Noted for any dismissed ad, even one that is no longer the current one, so the rest between
  // ads starts at its closing.
  instance->lastDisplayTime = Time::Today();
  if (AdMobListener::Instance()) AdMobListener::shouldHandleAppOpenAdClosed = true;
  // No load starts here; the flag is all that is left behind.
  shouldLoadAppOpenAdSignalReceived = true;
}

void AdMobAppOpenAdManager::HandleAdImpression(const AdEvent&) {
  Log("AdMobAppOpenManager::HandleAdImpression");
}

void AdMobAppOpenAdManager::HandlePaidEvent(const AdEvent& event) {
  Log("Received paid event. (currency: {0}, value: {1}", event.text, event.amount);
}

}  // namespace zorva
