/*
 * Sets up the scene objects that the game's ads run on. AdServices gives the house ads their
 * painter, then creates one named object for each service or listener and one that holds the other
 * providers together. The please-wait canvas hangs below the AdMobController's object, which is
 * why WaitOverlay takes an anchor.
 */
#include "ads/ad_mob_controller.h"
#include "ads/ad_mob_listener.h"
#include "ads/generic_game_settings.h"
#include "ads/inert_ads.h"
#include "ads/interstitial_ad_listener.h"
#include "ads/interstitial_wait_canvas.h"
#include "content/ads/ads.h"
#include "content/theme.h"
#include "platform/mobile_ads/house_ads.h"

namespace zorva::content {
namespace {

using namespace theme;

/// In front of every screen, and behind the ads themselves.
constexpr int kWaitOverlayOrder = 800;

void WaitOverlay(SceneObject& anchor) {
  auto& canvas = FullCanvas("PleaseWaitCanvas", kWaitOverlayOrder);
  canvas.SetParent(anchor);
  auto& overlay = canvas.Add<InterstitialWaitCanvas>();
  auto& panel = Layer(canvas, "Panel");
  // The overlay component finds its parts only through these fields, so each part that it is to
  // show or write to has to be assigned here.
  overlay.panel = panel;
  Veil(panel, "Veil", kInk);
  auto& column = Column(panel);
  Picture(column, "Player", art::Player(), Vec2(200));
  overlay.waitMessageTextField = Body(column, "Please wait", kPaper);
  overlay.messageTextField = Note(column, "", kMist);
}

void OtherProviders() {
  auto& providers = SceneObject::Create("AdsController");
  providers.Add<AdsController>();
  providers.Add<AltAdsController>();
  providers.Add<AdsManager>();
}

}  // namespace

void AdServices() {
  // Set before the ad controllers exist, so that no ad of theirs can come up without a painter.
  HouseAds::Current().paint = PaintHouseAd;
  SceneObject::Create("GenericGameSettings").Add<GenericGameSettings>();
  WaitOverlay(SceneObject::Create("AdMobController").Add<AdMobController>().Object());
  SceneObject::Create("AdMobListener").Add<AdMobListener>();
  SceneObject::Create("InterstitialAdListener").Add<InterstitialAdListener>();
  OtherProviders();
}

}  // namespace zorva::content
