#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_event_queue.h"
#include "platform/mobile_ads.h"
#include "platform/scene.h"

namespace zorva {

class InterstitialAdListener;
class InterstitialWaitCanvas;
class RewardAdListener;

/// The ad service: how ads are set up, requested, kept fresh and shown. When they are shown is up to
/// `ScreenController`. All of it is class-level and works without the object, which only anchors the
/// please-wait overlay, and no error of the provider's gets past it.
///
/// Events arrive late, so their ad may have been replaced by then. News of a load counts only for the
/// current ad, and news of a showing only for the ad that was shown last, be it current or not.
class AdMobController : public Component {
 public:
  static inline auto& TEST_MODE = PerRun(false);
  static inline auto& ADD_TEST_DEVICES_IN_NON_TEST_MODE = PerRun(false);
  /// In test mode, ask for the provider's test units.
  static inline auto& TEST_MODE_USE_TEST_AD_IDS = PerRun(false);
  static inline auto& USE_ADAPTIVE_BANNER = PerRun(true);
  // Copied from `GenericGameSettings`.
  static inline auto& ENABLE_REWARDED_VIDEO_ADS = PerRun(false);
  static inline auto& ENABLE_REWARDED_INTERSTITIAL_ADS = PerRun(false);
  static inline auto& ENABLE_APP_OPEN_ADS = PerRun(false);

  /// How old a requested ad may get, in game time and by the calendar.
  static constexpr float idleTimeLimitInSeconds = 7200;
  static constexpr int expirationDurationInHours = 2;

  static inline auto& isInitialized = PerRun(false);
  static inline auto& isBannerSetToVisibleByApp = PerRun(false);

  // Signals, which `AdMobListener` serves.
  static inline auto& shouldHandleBannerAdReceived = PerRun(false);
  static inline auto& shouldLoadInterstitialAdSignalReceived = PerRun(false);
  static inline auto& shouldLoadRewardedBasedVideoAdSignalReceived = PerRun(false);
  static inline auto& shouldLoadRewardInterstitialAdSignalReceived = PerRun(false);

  static Ref<AdMobController> Instance() { return _instance; }

  /// Sets the provider up unless that is done, reads the stored consent and hides the overlay.
  static void Initialize();
  /// Only "pa" allows personalised ads.
  static void SetConsent(std::string_view choice);
  static AdRequest createAdRequest();
  /// An ad whose events reach `handlers` through `ProcessPendingAdEvents`.
  static AdPtr CreateAd(const AdUnit& unit, AdEventQueue::Handlers handlers);
  static void ProcessPendingAdEvents() { pendingAdEvents.Dispatch(); }
  static void DisposeAllAds();

  // Ads follow whichever of the two has just become the quieter.
  static void SetMusicVolume(float volume);
  static void SetSoundVolume(float volume);

  static void GetRewardAdListeners();
  static void ReleaseRewardAdListeners() { rewardAdListeners.reset(); }
  static void GetInterstitialAdListeners();
  static void ReleaseInterstitialAdListeners() { interstitialAdListeners.reset(); }

  // The please-wait overlay. Each of these hides it first.
  static bool ShowWaitOverlay();
  static bool HideWaitOverlay();
  static bool HasWaitOverlay();
  static void SetWaitMessage(const std::string& message, const std::string& waitMessage);

  // Deliberately inert.
  static int GetAdHeight() { return 0; }
  static void SetChildDirected(bool flag) { isChildDirected_ = flag; }

  // The banner. There is one view, which stays where it was first asked for.
  static void ShowBannerAd();
  static void ShowTopBannerAd();
  static void HideBannerAd();
  static void DisposeBannerAd();
  static bool IsBannerAdAvailable() { return bannerView && isBannerLoaded; }
  static bool HasBannerExpired() { return HasExpired(lastBannerLoadTime); }

  // The interstitial.
  static void CreateFullscreen();
  /// Shows the current one, or requests another when it has been shown.
  static void ShowFullscreen();
  /// Disposes of one that has gone stale.
  static bool IsFullscreenLoaded();
  static bool IsFullscreenReady() { return IsFullscreenLoaded(); }
  static bool IsInterstitialOpen() { return interstitial && isInterstitialOpen; }
  static void HideInterstitial() { DisposeInterstitial(); }
  static void DisposeInterstitial();
  static bool HasInterstitialExpired() { return HasExpired(lastInterstitialLoadTime); }

  // The rewarded video.
  static void CreateRewardBasedVideo();
  static void ShowRewardVideo();
  static bool IsRewardVideoReady();
  static void DisposeRewardBasedVideo();
  static bool HasRewardVideoExpired() { return HasExpired(lastRewardVideoLoadTime); }

  // The rewarded interstitial.
  static void CreateRewardBasedInterstitial();
  static void ShowRewardInterstitialAd();
  static bool IsRewardInterstitialReady();
  static void DisposeRewardInterstitial();
  static bool HasRewardInterstitialExpired() { return HasExpired(lastRewardInterstitialLoadTime); }

  // Deliberately inert: the provider has no such events.
  static void HandleInterstitialLeftApplication();
  static void HandleReceivedAd();
  static void HandleFailedToReceiveAd();
  static void HandleShowingOverlay();
  static void HandleDismissedOverlay();
  static void HandleLeavingApplication();
  static void HandleRewardBasedVideoStarted() { isRewardVideoShown = true; }
  static void HandleRewardBasedVideoLeftApplication();

 private:
  template <class Listener>
  using Cache = std::optional<std::vector<Ref<Listener>>>;
  using Notification = void (RewardAdListener::*)();

  /// The least game time between two requests for a rewarded ad of one kind.
  static constexpr float kRewardRequestSpacing = 30;

  void OnCreate() override { SurviveAsSingleton(_instance, *this); }
  void OnStart() override;
  void OnActivated() override { Log("Registering for AdMob Events"); }
  void OnDeactivated() override { Log("Unregistering for AdMob Events"); }
  void OnSceneUnloaded(const std::string& scene);

  static void SetUpSdk();
  static std::vector<std::string> testDevices();
  /// `id`, or in test mode the provider's test unit of that kind.
  static std::string UnitId(std::string id, const std::string& kind);
  static bool HasExpired(Time::Date loadTime);
  static bool IsStale(float timestamp, Time::Date loadTime);
  static void ApplyVolume(float volume, std::string_view complaint);
  static void GetPleaseWaitCanvas();
  static void DisposeAppOpen();
  /// Each cached listener in turn gets all of the notifications.
  static void NotifyCachedListeners(std::initializer_list<Notification> notifications);
  /// The same, after a search when none is cached.
  static void NotifyListeners(std::initializer_list<Notification> notifications);

  static void ShowBanner(bool isTopBanner, std::string_view operation);
  static void RequestBanner(bool isTopBanner);
  static void ShowBannerView();
  static void HideBannerView();
  static void HandleBannerAdLoaded(const AdEvent& event);
  static void HandleBannerAdFailedToLoad(const AdEvent& event);
  static void HandleBannerAdOpened(const AdEvent& event);
  static void HandleBannerAdClosed(const AdEvent& event);

  static bool IsInterstitialWorthKeeping();
  static void RequestInterstitial();
  static void ShowInterstitial();
  static void EndInterstitialShowing();
  static void HandleInterstitialLoaded(const AdEvent& event);
  static void HandleInterstitialFailedToLoad(const AdEvent& event);
  static void HandleInterstitialOpened(const AdEvent& event);
  static void HandleInterstitialClosed(const AdEvent& event);
  static void HandleInerstitialFailedToShow(const AdEvent& event);

  static void RequestRewardBasedVideo();
  static void ReportRewardVideoFailedToShow(std::string_view message);
  static void HandleRewardBasedVideoLoaded(const AdEvent& event);
  static void HandleRewardBasedVideoFailedToLoad(const AdEvent& event);
  static void HandleRewardBasedVideoOpened(const AdEvent& event);
  static void HandleRewardBasedVideoFailedToShow(const AdEvent& event);
  static void HandleRewardBasedVideoRewarded(const AdEvent& event);
  static void HandleRewardBasedVideoClosed(const AdEvent& event);

  static void RequestRewardBasedInterstitial();
  static void RewardInterstitialAdLoadCallback(const AdEvent& event);
  static void HandleRewardInterstitialAdFailedToPresent(const AdEvent& event);
  static void HandleRewardInterstitialAdDidPresent(const AdEvent& event);
  static void HandleRewardInterstitialAdDidDismiss(const AdEvent& event);
  static void HandleRewardInterstitialPaidEvent(const AdEvent& event);
  static void UserEarnedRewardInterstitialCallback(const AdEvent& event);

  static inline Ref<AdMobController> _instance;
  /// "1" asks for ads that are not personalised.
  static inline auto& npa = PerRun<std::string>("1");
  static inline auto& isChildDirected_ = PerRun(false);
  static inline auto& soundVolume = PerRun(0.0f);
  static inline auto& musicVolume = PerRun(0.0f);
  static inline auto& rewardAdListeners = PerRun<Cache<RewardAdListener>>();
  static inline auto& interstitialAdListeners = PerRun<Cache<InterstitialAdListener>>();
  static inline Ref<InterstitialWaitCanvas> pleaseWaitCanvas;
  /// The one thing here that the provider's thread touches.
  static inline auto& pendingAdEvents = PerRun<AdEventQueue>();

  // Timestamps are in game time and load times by the calendar; both mark the request.

  static inline auto& bannerView = PerRun<AdPtr>();
  static inline auto& isBannerLoaded = PerRun(false);
  static inline auto& lastBannerTimestamp = PerRun(0.0f);
  static inline auto& lastBannerLoadTime = PerRun<Time::Date>();

  static inline auto& interstitial = PerRun<AdPtr>();
  static inline auto& shownInterstitial_ = PerRun<AdPtr>();
  static inline auto& numOfTimesFullscreenIsLoaded = PerRun(0);
  static inline auto& hasShownTheCurrentlyLoadedInterstitial = PerRun(true);
  static inline auto& isInterstitialOpen = PerRun(false);
  static inline auto& lastInterstitialTimestamp = PerRun(0.0f);
  static inline auto& lastInterstitialLoadTime = PerRun<Time::Date>();

  static inline auto& rewardBasedVideo = PerRun<AdPtr>();
  static inline auto& shownRewardVideo_ = PerRun<AdPtr>();
  static inline auto& isRewardVideoShown = PerRun(false);
  static inline auto& isRewardVideoCompleted = PerRun(false);
  static inline auto& lastRewardVideoRequestTimestamp = PerRun(0.0f);
  static inline auto& lastRewardVideoLoadTime = PerRun<Time::Date>();

  static inline auto& rewardInterstitialAd = PerRun<AdPtr>();
  /// Becomes `rewardInterstitialAd` once it has loaded.
  static inline auto& loadingRewardInterstitial_ = PerRun<AdPtr>();
  static inline auto& isRewardInterstitialAdShown = PerRun(false);
  static inline auto& lastRewardInterstitialRequestTimestamp = PerRun(0.0f);
  static inline auto& lastRewardInterstitialLoadTime = PerRun<Time::Date>();
};

}  // namespace zorva
