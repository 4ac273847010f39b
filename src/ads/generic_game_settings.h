#pragma once

#include <string>

#include "platform/scene.h"

namespace zorva {

/// The switches that the scene and the remote settings turn ad features on and off with. Without this object
/// there are no rewarded ads and no reloads.
class GenericGameSettings : public Component {
 public:
  static inline Ref<GenericGameSettings> instance;

  /// An interstitial may pay for skipping a level when no rewarded video is ready.
  bool allowInterstitialForReward = false;
  bool allowAppOpenAds = false;
  bool allowRewardedInterstitialAds = false;
  static inline auto& allowRewardedVideoAds = PerRun(true);

  // Each keeps `AdMobListener` from reloading that kind; the second holds for plain interstitials too.
  static inline auto& onlyLoadAppOpenAdInSetupAdFunction = PerRun(false);
  static inline auto& onlyLoadRewardedInterstitialAdInSetupAdFunction = PerRun(false);
  static inline auto& onlyLoadRewardedVideoAdInSetupAdFunction = PerRun(false);
  /// Spaces out the reloads of the app-open ad.
  static inline auto& appOpenLoadInterval = PerRun(0);

  // Deliberately inert: nothing reads the rest.
  bool fetchScores = false;
  bool isNewVersionAvailable = false;
  std::string installed_version, latest_store_version;
  float appOpenAdsPercentOfUsers = 1;
  float appOpenAdsPercentOfChanceOfShowing = 0;
  float rewardedInterstitialAdsPercentOfUsers = 1;
  float rewardedInterstitialAdsPercentOfChanceOfShowing = 0;
  static inline auto& bannerInGame = PerRun(true);
  static inline auto& showRateButtonOnLevelSelectScreen = PerRun(false);
  static inline auto& hasNews = PerRun(false);
  static inline auto& newsURL = PerRun<std::string>();
  static inline auto& newsButtonText = PerRun<std::string>("News");
  static inline auto& loadInterstitialOnWin = PerRun(false);
  static inline auto& secondsBetweenAppOpenAds = PerRun(20);
  static inline auto& promptToBackup = PerRun(false);
  static inline auto& promptToBackupWhen = PerRun(2000);
  static inline auto& shouldPromptToBackupAfterError = PerRun(false);

 private:
  void OnCreate() override;
};

}  // namespace zorva
