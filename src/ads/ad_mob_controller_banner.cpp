// The ad service's banner.

#include "ads/ad_mob_controller.h"
#include "ads/ad_support.h"
#include "ads/wux_ad_settings.h"

namespace zorva {
namespace {

/// How long a view may take to load before another is requested, in game seconds.
constexpr float kLoadPatience = 60;

}  // namespace

void AdMobController::ShowBannerAd() { ShowBanner(false, "ShowBannerAd"); }

void AdMobController::ShowTopBannerAd() {
  Log("AdMobController::ShowTopBannerAd isInitialized={}", isInitialized);
  ShowBanner(true, "ShowTopBannerAd");
}

// Chooses between three cases: a loaded view is shown, a view still loading is given
// `kLoadPatience`, and otherwise a new one is requested. A view requested 20 seconds ago is
// therefore kept even if it has not loaded, but after 90 seconds it is replaced.
void AdMobController::ShowBanner(bool isTopBanner, std::string_view operation) {
  Initialize();
  if (!isInitialized) return;
  // Comes before the flag below is set, because `DisposeBannerAd` clears that flag through
  // `HideBannerAd`.
  if (bannerView && IsStale(lastBannerTimestamp, lastBannerLoadTime)) DisposeBannerAd();

  isBannerSetToVisibleByApp = true;
  Log("AdMobController::{} isBannerLoaded={}", operation, isBannerLoaded);
  if (IsBannerAdAvailable()) {
    ShowBannerView();
  } else if (bannerView && ads::IsWithin(kLoadPatience, lastBannerTimestamp)) {
    return ShowBannerView();
  } else {
    RequestBanner(isTopBanner);
    lastBannerTimestamp = Time::Now();
    lastBannerLoadTime = Time::Today();
  }
  Log("AdMobController::{} END", operation);
}

// Leaves the timestamps to `ShowBanner`. Without a unit id it returns before touching the current
// view.
void AdMobController::RequestBanner(bool isTopBanner) {
  Initialize();
  if (!isInitialized) return;
  AdUnit unit{AdKind::Banner, UnitId(WuxAdSettings::AdMobAndroidBannerId(), "banner")};
  if (unit.id.empty()) return;
  isBannerLoaded = false;
  Log("AdMobController RequestBanner");
  if (bannerView) DisposeBannerAd();

  if (isTopBanner) unit.position = AdUnit::Position::Top;
  // The adaptive size is used for top banners only; other banners keep the unit's default size and
  // position.
  if (isTopBanner && USE_ADAPTIVE_BANNER) unit.size = AdUnit::Size::AnchoredAdaptive;
  ads::IgnoringErrors([&] {
    using enum AdEvent::Type;
    // If `Load` throws, the view stays in place as not loaded, and `ShowBanner` replaces it once
    // its patience has run out.
    bannerView = CreateAd(unit, {{Loaded, HandleBannerAdLoaded},
                                 {FailedToLoad, HandleBannerAdFailedToLoad},
                                 {Opened, HandleBannerAdOpened},
                                 {Closed, HandleBannerAdClosed}});
    bannerView->Load(createAdRequest());
  });
}

void AdMobController::ShowBannerView() {
  if (bannerView) ads::IgnoringErrors([] { bannerView->Show(); });
}

// Catches the provider's exception so that `DisposeBannerAd` still goes on to discard the view.
void AdMobController::HideBannerView() {
  try {
    if (bannerView) bannerView->Hide();
  } catch (const std::exception& error) {
    Log("AdMobController::HideBannerView ERROR {}", error.what());
  }
}

// Keeps the view and its loaded state, so a later `ShowBannerAd` can show it again without a
// request, unless it has gone stale.
void AdMobController::HideBannerAd() {
  if (!isInitialized) return;
  Log("AdMobController::HideBannerAd  legacy");
  isBannerSetToVisibleByApp = false;
  HideBannerView();
  Log("AdMobController::HideBannerAd  legacy DONE");
}

// Also withdraws the signal to `AdMobListener`, which would otherwise act on a banner that is
// gone.
void AdMobController::DisposeBannerAd() {
  if (!isInitialized) return;
  HideBannerAd();
  isBannerLoaded = false;
  shouldHandleBannerAdReceived = false;
  ads::Discard(bannerView);
}

void AdMobController::HandleBannerAdLoaded(const AdEvent& event) {
  // A late event from a replaced view would otherwise mark its successor as loaded while that one
  // is still loading.
  if (event.ad != bannerView) return;
  isBannerLoaded = true;
  shouldHandleBannerAdReceived = true;
  Log("AdMobController::HandleBannerAdLoaded event received");
}

// The failed view is kept, with `isBannerLoaded` still false. `ShowBanner` requests another when
// `kLoadPatience` has passed since the request.
void AdMobController::HandleBannerAdFailedToLoad(const AdEvent& event) {
  Log("AdMobController::HandleBannerAdFailedToLoad event received with message: {}", event.text);
}

void AdMobController::HandleBannerAdOpened(const AdEvent&) {
  Log("AdMobController::HandleBannerAdOpened event received");
}

void AdMobController::HandleBannerAdClosed(const AdEvent&) {
  Log("AdMobController::HandleBannerAdClosed event received");
}

void AdMobController::HandleReceivedAd() { Log("AdMobController::HandleReceivedAd"); }
void AdMobController::HandleFailedToReceiveAd() { Log("AdMobController::HandleFailedToReceiveAd"); }
void AdMobController::HandleShowingOverlay() { Log("AdMobController::HandleShowingOverlay"); }
void AdMobController::HandleDismissedOverlay() { Log("AdMobController::HandleDismissedOverlay"); }
void AdMobController::HandleLeavingApplication() { Log("AdMobController::HandleLeavingApplication"); }

}  // namespace zorva
