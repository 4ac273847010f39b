/*
 * Checks when a screen lets its ads through: the gap between full-screen ads, the banner's return
 * after an interruption, the end of old ads and the wait overlay. The tests tell two clocks apart,
 * as StayAway moves real time alone while FastForward moves game time.
 */
#include "ads/ads_test.h"
#include "screens/screen_controller.h"

namespace zorva {
namespace {

using testing::ElementsAre;

/// A screen with its banner up and its full-screen ads loaded.
class AdPacingTest : public AdsTest {
 protected:
  AdPacingTest() {
    screen.shouldHandlePause = true;
    screen.SetupAds();
    screen.ShowBannerAd(true);
    AwaitLoads();
  }

  /// In seconds of the app's clock.
  float TimeUntilBanner() {
    const float start = Time::Now();
    return driver->WaitUntil(BannerShows) ? Time::Now() - start : INFINITY;
  }

  ScreenController& screen = Spawn<ScreenController>();
};

TEST_F(AdPacingTest, ARewardedAdHoldsInterstitialsBackForGameTimeOnly) {
  EXPECT_FALSE(screen.CanShowInterstitial(false));
  EXPECT_TRUE(screen.CanShowInterstitial(true));
  // The unforced call needs this time away first; the forced one above was allowed at once.
  StayAway(168);
  EXPECT_TRUE(screen.CanShowInterstitial(false));

  screen.ShowRewardAd();
  CloseAd();
  StayAway(1000);
  // The 1000 s away count for nothing here: after 185 s of game time the interstitial is still
  // refused, and one second more lets it through.
  FastForward(185);
  EXPECT_FALSE(screen.ShowInterstitial());
  FastForward(1);
  EXPECT_TRUE(screen.ShowInterstitial());
}

TEST_F(AdPacingTest, TheBannerComesBackAfterEachInterruptionIfItWasWanted) {
  screen.ShowInterstitial(true);
  EXPECT_FALSE(BannerShows());
  CloseAd();
  EXPECT_NEAR(TimeUntilBanner(), 3.1f, 0.15f);

  StayAway(5);
  EXPECT_NEAR(TimeUntilBanner(), 2.1f, 0.1f);

  ScreenController::SetInAppBrowserIsOpen(true);
  screen.ShowBannerAd(true);
  screen.onBrowserClosed();
  EXPECT_NEAR(TimeUntilBanner(), 4, 0.1f);

  screen.HideBannerAd();
  screen.InvokeShowBannerAd(4);
  // Hiding the banner withdrew the wish for it, so neither the delayed call nor a closed ad brings
  // it back until ShowBannerAd asks again.
  EXPECT_EQ(TimeUntilBanner(), INFINITY);
  ASSERT_TRUE(screen.ShowInterstitial(true));
  CloseAd();
  EXPECT_EQ(TimeUntilBanner(), INFINITY);
  screen.ShowBannerAd(true);
  EXPECT_NEAR(TimeUntilBanner(), 2.1f, 0.1f);
}

TEST_F(AdPacingTest, ALongAbsenceDisposesOfEveryAd) {
  StayAway(7199);
  EXPECT_TRUE(Ads::IsBannerAdAvailable());
  // Absences are not added up: 7199 s left the banner in place, and it takes a single one of over
  // two hours to remove it.
  StayAway(7201);
  EXPECT_FALSE(Ads::IsBannerAdAvailable());
}

TEST_F(AdPacingTest, AScreenThatIgnoresPausesLeavesTheAdsAsTheyAre) {
  screen.shouldHandlePause = false;
  StayAway(7201);
  Frames(1);
  EXPECT_TRUE(Ads::IsBannerAdAvailable());
  EXPECT_TRUE(BannerShows());
}

TEST_F(AdPacingTest, TheWaitOverlayAlwaysGoesAway) {
  const auto waitForAd = [&] {
    screen.ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(1);
    Wait(0.9f);
    EXPECT_TRUE(FindObject("PleaseWaitCanvas"));
    // Together 1.2 s, just past the overlay's delay of 1 s.
    Wait(0.3f);
  };
  waitForAd();
  // No interstitial is allowed yet, so the overlay leaves without one, and the listener still
  // hears a close.
  EXPECT_FALSE(FindObject("PleaseWaitCanvas") || FullScreenAdShows());
  EXPECT_THAT(witness->Take(), ElementsAre("interstitial closed"));

  StayAway(168);
  waitForAd();
  EXPECT_TRUE(FullScreenAdShows());
  CloseAd();
  EXPECT_FALSE(FindObject("PleaseWaitCanvas"));

  FastForward(187);
  AwaitLoads();
  Provider().fault = AdFault::NeverAnswers;
  waitForAd();
  EXPECT_TRUE(FindObject("PleaseWaitCanvas"));
  // With a provider that stays silent the overlay outlives its delay, but is gone by 2.2 s.
  Wait(1);
  EXPECT_FALSE(FindObject("PleaseWaitCanvas"));
}

}  // namespace
}  // namespace zorva
