// The ad service's interstitial.

#include "ads/ad_mob_controller.h"
#include "ads/ad_support.h"
#include "ads/interstitial_ad_listener.h"
#include "ads/wux_ad_settings.h"

namespace zorva {
namespace {

/// Requests that follow each other within this many game seconds form a burst, whose length is limited.
constexpr float kBurstSeconds = 180;
// From this many requests in a burst on, having been shown is no longer reason enough to replace
// an ad.
constexpr int kLongestBurst = 5;

std::string_view Describe(const AdPtr& ad) { return ad ? "InterstitialAd" : ""; }

}  // namespace

// Requests an interstitial unless one is open or worth keeping. The burst count starts again at 0
// when the last request is more than `kBurstSeconds` old.
void AdMobController::CreateFullscreen() {
  Log("AdMobController::CreateFullScreen  legacy numOfTimesFullscreenIsLoaded={} "
      "hasShownTheCurrentlyLoadedInterstitial={}",
      numOfTimesFullscreenIsLoaded, hasShownTheCurrentlyLoadedInterstitial);
  if (ads::GameSecondsSince(lastInterstitialTimestamp) > kBurstSeconds) {
    Log("Resetting numOfTimesFullscreenIsLoaded to 0");
    numOfTimesFullscreenIsLoaded = 0;
  }
  // A request would dispose of the ad that is on display.
  if (isInterstitialOpen) {
    Log("AdMobController::CreateFullScreen  returning because isInterstitialOpen is true");
    return;
  }
  if (IsInterstitialWorthKeeping()) {
    Log("AdMobController::CreateFullScreen  returning because there's already interstitial available");
  } else {
    // The request must come before the assignments below: it may call `DisposeInterstitial`, which
    // marks the ad as shown and sets the timestamp to 0. `CreateFullscreen` records the attempt
    // even if the request failed.
    RequestInterstitial();
    hasShownTheCurrentlyLoadedInterstitial = false;
    lastInterstitialTimestamp = Time::Now();
    lastInterstitialLoadTime = Time::Today();
    ++numOfTimesFullscreenIsLoaded;
  }
  Log("AdMobController::CreateFullScreen  legacy DONE");
}

// A timestamp of 0 means that nothing is on request. A shown ad with a count of 3 is replaced at
// once; with a count of 5 and a request 100 seconds ago it is kept. After 180 seconds
// `CreateFullscreen` resets the count, and the shown ad can be replaced again.
bool AdMobController::IsInterstitialWorthKeeping() {
  if (!interstitial || lastInterstitialTimestamp == 0) return false;
  if (hasShownTheCurrentlyLoadedInterstitial && numOfTimesFullscreenIsLoaded < kLongestBurst) return false;
  // A loaded ad is kept whatever its age, which `IsFullscreenLoaded` checks instead; one still
  // loading has 180 seconds from its request.
  return ads::HasLoaded(interstitial) || ads::GameSecondsSince(lastInterstitialTimestamp) <= kBurstSeconds;
}

void AdMobController::RequestInterstitial() {
  Initialize();
  if (!isInitialized) return;
  const AdUnit unit{AdKind::Interstitial,
                    UnitId(WuxAdSettings::AdMobAndroidInterstitialId(), "interstitial")};
  if (unit.id.empty()) return;
  if (interstitial) DisposeInterstitial();

  ads::IgnoringErrors([&] {
    using enum AdEvent::Type;
    interstitial = CreateAd(unit, {{Loaded, HandleInterstitialLoaded},
                                   {FailedToLoad, HandleInterstitialFailedToLoad},
                                   {Opened, HandleInterstitialOpened},
                                   {Closed, HandleInterstitialClosed},
                                   {FailedToShow, HandleInerstitialFailedToShow}});
    Log("AdMobController::RequestInterstitial  before calling createAdRequest");
    Log("AdMobController::RequestInterstitial  ALL CHECKS PASS");
    interstitial->Load(createAdRequest());
  });
}

void AdMobController::ShowFullscreen() {
  Log("AdMobController ShowFullscreen hasShownTheCurrentlyLoadedInterstitial={}",
      hasShownTheCurrentlyLoadedInterstitial);
  // Reads the old mark and sets it in one step. An ad that is still loading gets marked too,
  // though `ShowInterstitial` then only logs.
  if (std::exchange(hasShownTheCurrentlyLoadedInterstitial, true)) {
    CreateFullscreen();
  } else {
    ShowInterstitial();
  }
}

void AdMobController::ShowInterstitial() {
  if (!isInitialized) return;
  const bool isLoaded = ads::HasLoaded(interstitial);
  Log("AdMobController::ShowInterstitial interstitial={} IsLoaded={}", Describe(interstitial), isLoaded);
  if (!isLoaded) return Log("Interstitial is not ready yet.");

  isInterstitialOpen = true;
  // Remembered apart from `interstitial`, which may be disposed of or replaced during the showing;
  // the closing event is matched against this one. Both are set before `Show`, so that a failure
  // finds them in place.
  shownInterstitial_ = interstitial;
  try {
    interstitial->Show();
  } catch (const std::exception& error) {
    // No close will follow, and an ad that counted as open for good would keep all later ones away.
    HandleInerstitialFailedToShow({AdEvent::Type::FailedToShow, interstitial, error.what()});
  }
}

bool AdMobController::IsFullscreenLoaded() {
  Log("AdMobController::IsFullscreenLoaded interstitial={}", Describe(interstitial));
  if (!interstitial) return false;
  const bool isLoaded = ads::HasLoaded(interstitial);
  // Only a loaded ad is tested for age. At 7300 game seconds it is disposed of, and because
  // disposal marks it as shown, the next `ShowFullscreen` requests a new one. An ad still loading
  // just gives false.
  if (isLoaded && IsStale(lastInterstitialTimestamp, lastInterstitialLoadTime)) {
    DisposeInterstitial();
    return false;
  }
  Log("AdMobController::IsFullscreenLoaded IsLoaded={}", isLoaded);
  return isLoaded;
}

// Leaves `shownInterstitial_` and `isInterstitialOpen` alone, so that a showing in progress still
// ends through its own event.
void AdMobController::DisposeInterstitial() {
  if (!isInitialized) return;
  ads::Discard(interstitial);
  hasShownTheCurrentlyLoadedInterstitial = true;
  lastInterstitialTimestamp = 0;
}

void AdMobController::HandleInterstitialLoaded(const AdEvent& event) {
  // The provider may call an ad loaded, and the game show it, before this news of the load comes in.
  if (event.ad != interstitial || event.ad == shownInterstitial_) return;
  // Takes back the mark that `ShowFullscreen` may have set while the ad was loading.
  hasShownTheCurrentlyLoadedInterstitial = false;
  Log("AdMobController::HandleInterstitialLoaded event received");
}

void AdMobController::HandleInterstitialFailedToLoad(const AdEvent& event) {
  try {
    // The pointer is cleared before `Destroy` runs, so it is null even if that throws, and the
    // next `CreateFullscreen` makes a new request.
    if (event.ad == interstitial) std::exchange(interstitial, nullptr)->Destroy();
    Log("AdMobController::HandleInterstitialFailedToLoad event received with message: {}", event.text);
  } catch (const std::exception& error) {
    Log("AdMobController::HandleInterstitialFailedToLoad EXCEPTION {}", error.what());
  }
}

void AdMobController::HandleInterstitialOpened(const AdEvent&) {
  Log("AdMobController::HandleInterstitialOpened event received");
}

void AdMobController::HandleInterstitialClosed(const AdEvent& event) {
  Log("AdMobController::HandleInterstitialClosed event received");
  // Ending the showing clears `shownInterstitial_`, so a repeated event for the same ad no longer
  // matches and the listener is not told twice.
  if (event.ad == shownInterstitial_) EndInterstitialShowing();
}

// Reached by the provider's event and directly from `ShowInterstitial`. Disposal comes first, so
// the listener is called when the failed ad is already gone.
void AdMobController::HandleInerstitialFailedToShow(const AdEvent& event) {
  Log("AdMobController::HandleInerstitialFailedToShow event received with message: {}", event.text);
  if (event.ad == interstitial) DisposeInterstitial();
  if (event.ad == shownInterstitial_) EndInterstitialShowing();
}

// Closing and failing both end here, so the listener hears `OnInterstitialClosed` in either case.
// The state is cleared before that call because `CreateFullscreen` refuses while an interstitial
// counts as open.
void AdMobController::EndInterstitialShowing() {
  shownInterstitial_ = nullptr;
  isInterstitialOpen = false;
  if (const auto listener = InterstitialAdListener::Instance()) listener->OnInterstitialClosed();
  // The next ad is not requested here; the signal leaves that to `AdMobListener`.
  shouldLoadInterstitialAdSignalReceived = true;
}

void AdMobController::HandleInterstitialLeftApplication() {
  Log("AdMobController::HandleInterstitialLeftApplication event received");
}

}  // namespace zorva
