#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/mobile_ads.h"
#include "platform/per_run.h"

namespace zorva {

/// The ad for a player who returns to the app. It switches itself off when it is created, and then every
/// operation does nothing.
class AdMobAppOpenAdManager {
 public:
  /// The manager's own switch, apart from the service's.
  static inline auto& ENABLE_APP_OPEN_ADS = PerRun(false);
  /// Served by `AdMobListener`.
  static inline auto& shouldLoadAppOpenAdSignalReceived = PerRun(false);

  static AdMobAppOpenAdManager& Instance();

  void GetConfig() { ENABLE_APP_OPEN_ADS = false; }
  bool IsAdAvailable() const;
  bool CanShowAppOpenAd() const;
  void LoadAd();
  void ShowAdIfAvailable();
  void DisposeAd();

 private:
  bool IsReadyToShow() const { return IsAdAvailable() && !isShowingAd; }

  static void HandleAdLoaded(const AdEvent& event);
  static void HandleAdFailedToLoad(const AdEvent& event);
  static void HandleAdDidPresent(const AdEvent& event);
  static void HandleAdFailedToPresent(const AdEvent& event);
  static void HandleAdDidDismiss(const AdEvent& event);
  static void HandleAdImpression(const AdEvent& event);
  static void HandlePaidEvent(const AdEvent& event);

  static inline auto& instance = PerRun<std::unique_ptr<AdMobAppOpenAdManager>>();

  AdPtr ad;
  /// Becomes `ad` once it has loaded.
  AdPtr loading_;
  /// Long ago until the first ad has been shown.
  Time::Date lastDisplayTime = Time::Today() - std::chrono::days(1);
  Time::Date loadTime;
  float appOpenAdsPercentOfChanceOfShowing = 0;
  bool isShowingAd = false;
};

}  // namespace zorva
