/*
 * Sets up the provider's SDK and holds what the separate ad kinds share: consent, volume, expiry,
 * event delivery, listener caches and the please-wait overlay. `Initialize` is the gate: until it
 * has succeeded once, `isInitialized` stays false and volume changes are not passed on. An ad made
 * by `CreateAd` reports into `pendingAdEvents`, and its handlers run when that queue is
 * dispatched. The state is static, so it does not depend on which object is alive.
 */
#include "ads/ad_mob_controller.h"

#include "ads/ad_mob_app_open_ad_manager.h"
#include "ads/ad_support.h"
#include "ads/consent_choice.h"
#include "ads/interstitial_ad_listener.h"
#include "ads/interstitial_wait_canvas.h"
#include "ads/reward_ad_listener.h"
#include "ads/wux_ad_settings.h"
#include "foundation/util.h"
#include "platform/store.h"

namespace zorva {
namespace {

/// The load time of an ad that was never requested, which therefore counts as expired.
constexpr std::chrono::sys_days kLongAgo = std::chrono::year(1998) / 1 / 1;

}  // namespace

// Only the surviving singleton subscribes. Removing before adding keeps it to one subscription if
// this runs again.
void AdMobController::OnStart() {
  if (_instance.Get() != this) return;
  Scenes::Unloaded().Remove(*this, &AdMobController::OnSceneUnloaded);
  Scenes::Unloaded().Add(*this, &AdMobController::OnSceneUnloaded);
}

// The caches may refer to components of the scene that has gone. Resetting them makes the next
// `NotifyListeners` search again.
void AdMobController::OnSceneUnloaded(const std::string& scene) {
  Log("AdMobController::OnSceneUnloaded() from {}", scene);
  ReleaseInterstitialAdListeners();
  ReleaseRewardAdListeners();
}

// Does nothing until the tracking question is settled. May be called repeatedly, as the request
// methods do: a setup that threw is tried again, while consent is read anew each time, even after
// a failure.
void AdMobController::Initialize() {
  if (!Util::HasTrackingBeenDetermined()) return;
  try {
    if (!isInitialized) SetUpSdk();
  } catch (const std::exception& error) {
    Log("AdMobController ERROR in Initialize() {}", error.what());
  }
  SetConsent(Store::GetString(kConsentKey, kNonPersonalisedAds));
  HideWaitOverlay();
}

void AdMobController::SetUpSdk() {
  Log("AdMobController.Initialize() initializing");
  MobileAds& sdk = MobileAds::Sdk();
  sdk.SetPausesAppDuringFullScreenAds(true);
  // The callback is empty, so `isInitialized` means that setup ran without an exception, not that
  // the provider has reported completion.
  sdk.Initialize([] {});
  const bool listsDevices = TEST_MODE || ADD_TEST_DEVICES_IN_NON_TEST_MODE;
  sdk.SetTestDevices(listsDevices ? testDevices() : std::vector<std::string>());
  lastBannerLoadTime = lastInterstitialLoadTime = kLongAgo;
  lastRewardInterstitialLoadTime = lastRewardVideoLoadTime = kLongAgo;
  GetPleaseWaitCanvas();
  // Set last, so that an exception in any step above leaves it false and the next `Initialize`
  // repeats the whole setup.
  isInitialized = true;
}

std::vector<std::string> AdMobController::testDevices() { return Settings::GetStrings("ads.test.devices"); }

// Affects requests created from now on; an ad already requested keeps the choice it was requested
// with.
void AdMobController::SetConsent(std::string_view choice) {
  Log("AdMobController.SetConsent {}", choice);
  npa = choice == kPersonalisedAds ? "0" : "1";
}

AdRequest AdMobController::createAdRequest() {
  Log("AdMobController::createAdRequest TEST_MODE={} npa = {}", TEST_MODE, npa);
  AdRequest request;
  // Personalised ads are asked for by leaving the extra out; the value "0" is never sent.
  if (npa == "1") request.extras["npa"] = npa;
  return request;
}

// Does not start loading. Callers store the result before they call `Load`, because handlers
// compare `event.ad` with the stored ad.
AdPtr AdMobController::CreateAd(const AdUnit& unit, AdEventQueue::Handlers handlers) {
  return MobileAds::Sdk().Create(unit, pendingAdEvents.Collector(std::move(handlers)));
}

// Both switches must be on for a test unit. Callers take an empty result as a reason not to
// request.
std::string AdMobController::UnitId(std::string id, const std::string& kind) {
  return TEST_MODE_USE_TEST_AD_IDS && TEST_MODE ? WuxAdSettings::TestId(kind) : id;
}

bool AdMobController::HasExpired(Time::Date loadTime) {
  return ads::TimeSince(loadTime) > std::chrono::hours(expirationDurationInHours);
}

// Either clock is enough: 7201 game seconds make an ad stale even if the calendar shows less than
// two hours, and the reverse. An age exactly at a limit still passes.
bool AdMobController::IsStale(float timestamp, Time::Date loadTime) {
  return ads::GameSecondsSince(timestamp) > idleTimeLimitInSeconds || HasExpired(loadTime);
}

void AdMobController::DisposeAllAds() {
  DisposeBannerAd();
  DisposeRewardBasedVideo();
  DisposeRewardInterstitial();
  DisposeInterstitial();
  DisposeAppOpen();
}

// With the service's switch off, `Instance` is not even called here.
void AdMobController::DisposeAppOpen() {
  if (ENABLE_APP_OPEN_ADS) AdMobAppOpenAdManager::Instance().DisposeAd();
}

// Only a value strictly below the other one is sent: with sound at 0.5, music at 0.3 sends 0.3,
// while 0.5 or 0.8 is merely stored.
void AdMobController::SetMusicVolume(float volume) {
  musicVolume = volume;
  if (musicVolume < soundVolume) ApplyVolume(volume, "AdMobController SetVolume exception ");
}

void AdMobController::SetSoundVolume(float volume) {
  soundVolume = volume;
  if (soundVolume < musicVolume) ApplyVolume(volume, "AdMobController SetSoundVolume exception ");
}

void AdMobController::ApplyVolume(float volume, std::string_view complaint) {
  if (!isInitialized) return;
  try {
    MobileAds::Sdk().SetApplicationVolume(volume);
  } catch (const std::exception& error) {
    Log("{}{}", complaint, error.what());
  }
}

void AdMobController::GetRewardAdListeners() { rewardAdListeners = FindComponents<RewardAdListener>(); }

void AdMobController::GetInterstitialAdListeners() {
  interstitialAdListeners = FindComponents<InterstitialAdListener>();
}

// An empty cache counts as none, so a search that found nothing is repeated at the next
// notification.
void AdMobController::NotifyListeners(std::initializer_list<Notification> notifications) {
  if (!rewardAdListeners || rewardAdListeners->empty()) GetRewardAdListeners();
  NotifyCachedListeners(notifications);
}

void AdMobController::NotifyCachedListeners(std::initializer_list<Notification> notifications) {
  if (!rewardAdListeners) return;
  // A copy, because a listener may set the ads up afresh.
  for (const auto& listener : std::vector(*rewardAdListeners)) {
    for (const Notification notification : notifications) {
      // Checked before each call, since an earlier notification may have destroyed the listener.
      if (listener) (*listener.*notification)();
    }
  }
}

// Looks first at the cached overlay, then among the children of the service's object, and last at
// the overlay's own instance, which works without that object.
void AdMobController::GetPleaseWaitCanvas() {
  if (!pleaseWaitCanvas && _instance) {
    pleaseWaitCanvas = _instance->Object().GetComponentInChildren<InterstitialWaitCanvas>();
  }
  if (!pleaseWaitCanvas) pleaseWaitCanvas = InterstitialWaitCanvas::_instance;
  if (pleaseWaitCanvas) pleaseWaitCanvas->Hide();
}

bool AdMobController::ShowWaitOverlay() {
  Log("AdMobController::ShowWaitOverlay()");
  if (!HasWaitOverlay()) {
    Log("AdMobController::ShowWaitOverlay() returning false because pleaseWaitCanvas is NULL");
    return false;
  }
  Log("AdMobController::ShowWaitOverlay(), showing pleaseWaitCanvas");
  pleaseWaitCanvas->Show();
  return true;
}

// Returns true even when there is no overlay.
bool AdMobController::HideWaitOverlay() {
  if (HasWaitOverlay()) pleaseWaitCanvas->Hide();
  return true;
}

bool AdMobController::HasWaitOverlay() {
  GetPleaseWaitCanvas();
  return bool(pleaseWaitCanvas);
}

// The lookup hides the overlay, so set the messages before `ShowWaitOverlay`, not after it.
void AdMobController::SetWaitMessage(const std::string& message, const std::string& waitMessage) {
  if (!HasWaitOverlay()) return;
  pleaseWaitCanvas->SetMessage(message);
  pleaseWaitCanvas->SetWaitMessage(waitMessage);
}

}  // namespace zorva
