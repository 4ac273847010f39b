/*
 * Drives the ad controller against a provider that records each order and can be told to fail. The
 * tests follow an ad from request through load, showing and close to its reload, and read the
 * outcome from the provider's orders, the log and what the witness heard. Loads finish only as
 * time passes, so AwaitLoads stands between asking for an ad and relying on it. Time limits are
 * probed just below and just above, with game time and real time moved separately.
 */
#include "ads/ad_mob_app_open_ad_manager.h"
#include "ads/ads_test.h"
#include "ads/consent_choice.h"
#include "ads/generic_game_settings.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void RequestEverything() {
  Ads::ShowTopBannerAd();
  Ads::CreateFullscreen();
  Ads::CreateRewardBasedVideo();
}

// Linux lists one entry in this directory for each thread of the process.
int ThreadCount() {
  using Listing = std::filesystem::directory_iterator;
  return int(std::distance(Listing("/proc/self/task"), Listing()));
}

TEST_F(AdsTest, OnlyAStoredYesGivesPersonalisedRequests) {
  // The cases share one store and run in order, so the null case has to come first, while nothing
  // is stored. Each later "pa" switches personalised requests back on, which shows that the
  // refusal after it comes from the new value and not from the one before.
  const std::pair<const char*, bool> cases[] = {{nullptr, false}, {"pa", true},  {"-1", false},
                                                {"pa", true},     {"PA", false}, {"pa", true},
                                                {"", false},      {"npa", false}};
  for (const auto& [stored, isPersonalised] : cases) {
    if (stored) Store::SetString(kConsentKey, stored);
    Provider().orders.clear();
    // Without this the ads of the previous case would still be there, and the three new orders
    // would not be made.
    Ads::DisposeAllAds();
    RequestEverything();

    ASSERT_EQ(Provider().orders.size(), 3u);
    std::map<std::string, std::string> extras;
    if (!isPersonalised) extras["npa"] = "1";
    for (const auto& order : Provider().orders) EXPECT_EQ(order.request.extras, extras) << stored;
  }
}

TEST_F(AdsTest, AFailedSetUpIsTriedAgainAndTestModeUsesTheTestUnits) {
  Ads::TEST_MODE = Ads::TEST_MODE_USE_TEST_AD_IDS = true;
  Provider().fault = AdFault::Throws;
  RequestEverything();
  // One failure for each of the three requests: a failed set-up is not remembered as done, so
  // every request tries again.
  EXPECT_EQ(TimesLogged("AdMobController ERROR in Initialize() "), 3);
  EXPECT_THAT(Provider().orders, IsEmpty());

  Provider().fault = AdFault::None;
  RequestEverything();
  EXPECT_EQ(Provider().testDevices.size(), 16u);
  EXPECT_EQ(Orders(AdKind::Banner).at(0).unit.id, Settings::GetString("ads.test.banner"));
  EXPECT_EQ(Orders(AdKind::Interstitial).at(0).unit.id, Settings::GetString("ads.test.interstitial"));
  EXPECT_EQ(Orders(AdKind::Rewarded).at(0).unit.id, Settings::GetString("ads.test.rewarded"));
}

TEST_F(AdsTest, EmptyIdsRequestNothingAndStartNoThread) {
  for (const char* kind : {"banner", "interstitial", "rewarded"}) {
    Settings::SetString(fmt::format("ads.android.{}", kind), "");
  }
  Ads::ENABLE_REWARDED_INTERSTITIAL_ADS = true;
  // Counted before the requests, since the provider works on a thread of its own that would show
  // up in the second count.
  const int threads = ThreadCount();
  RequestEverything();
  Ads::CreateRewardBasedInterstitial();
  AwaitLoads();
  EXPECT_THAT(Provider().orders, IsEmpty());
  EXPECT_EQ(ThreadCount(), threads);
}

TEST_F(AdsTest, TheAdVolumeFollowsWhicheverHasJustBecomeTheQuieter) {
  Ads::SetSoundVolume(1);
  Ads::SetMusicVolume(0.5f);
  Ads::Initialize();
  EXPECT_EQ(Provider().applicationVolume, 1);

  // A change is passed on only if it leaves the changed volume below the other one. Music at 0.25
  // is below sound at 1, so 0.25 is applied; sound at 0 is below that, so 0. Raising sound to 1
  // leaves it the louder, and music at 1 merely equals it, so 0 stays both times. Music at 0.75 is
  // below 1 again and is applied.
  const std::tuple<void (*)(float), float, float> steps[] = {{Ads::SetMusicVolume, 0.25f, 0.25f},
                                                             {Ads::SetSoundVolume, 0, 0},
                                                             {Ads::SetSoundVolume, 1, 0},
                                                             {Ads::SetMusicVolume, 1, 0},
                                                             {Ads::SetMusicVolume, 0.75f, 0.75f}};
  for (const auto& [set, volume, expected] : steps) {
    set(volume);
    EXPECT_EQ(Provider().applicationVolume, expected);
  }
}

TEST_F(AdsTest, TheOneBannerIsReusedUntilItIsTwoHoursOld) {
  Ads::ShowTopBannerAd();
  // Hidden before it has loaded, so the load must not bring it into view by itself.
  Ads::HideBannerAd();
  AwaitLoads();
  EXPECT_FALSE(BannerShows());

  Ads::ShowBannerAd();
  EXPECT_TRUE(BannerShows());
  ASSERT_EQ(Provider().orders.size(), 1u);
  // The plain ShowBannerAd reused the banner ordered at the top; had it ordered its own, that
  // would stand at the bottom, as the one after the two hours does.
  EXPECT_EQ(Provider().orders[0].unit.position, AdUnit::Position::Top);

  StayAway(7201);
  Ads::ShowBannerAd();
  AwaitLoads();
  EXPECT_EQ(Provider().orders.at(1).unit.position, AdUnit::Position::Bottom);
  // A single view means that the old banner's view went away with it.
  EXPECT_EQ(FindComponents<HouseAdView>().size(), 1u);
}

TEST_F(AdsTest, ABannerThatDoesNotLoadIsReplacedAfterAMinuteAndShownWhenNextAskedFor) {
  Provider().fault = AdFault::FailsToLoad;
  Ads::ShowTopBannerAd();
  // Cleared right after the order, which fails all the same; only later orders can load.
  Provider().fault = AdFault::None;
  FastForward(59);
  Ads::ShowTopBannerAd();
  EXPECT_EQ(Provider().orders.size(), 1u);

  // 59 s were too few for a second order; 61 s are enough.
  FastForward(2);
  Ads::ShowTopBannerAd();
  AwaitLoads();
  // The replacement loads out of sight and waits for the next call that asks for a banner.
  EXPECT_FALSE(BannerShows());
  Ads::ShowTopBannerAd();
  EXPECT_TRUE(BannerShows());
  EXPECT_EQ(Provider().orders.size(), 2u);
}

TEST_F(AdsTest, AnInterstitialPausesTheAppIsShownOnceAndReloadsFiveTimesInABurst) {
  Ads::CreateFullscreen();
  for (size_t shown = 1; shown <= 5; ++shown) {
    AwaitLoads();
    // An ad is already loaded here, so this must not order another; the count of orders below
    // would show it.
    Ads::CreateFullscreen();
    Ads::ShowFullscreen();
    // The second call finds the ad already open and has to do nothing, or the witness would hear
    // two closes.
    Ads::ShowFullscreen();
    ASSERT_TRUE(Ads::IsInterstitialOpen());
    const float gameTime = Time::Now();
    Wait(1);
    // Game time stands still while the ad covers the app.
    EXPECT_EQ(Time::Now(), gameTime);
    // Closing an ad orders the next, so the first round sees one order and the fifth sees five.
    EXPECT_EQ(Provider().orders.size(), shown);

    CloseAd();
    EXPECT_FALSE(Device::IsCovered() || FullScreenAdShows() || Ads::IsInterstitialOpen());
    EXPECT_THAT(witness->Take(), ElementsAre("interstitial closed"));
  }
  // The fifth close came too soon after the others to order a sixth ad; after another 181 s of
  // game time a request goes through again.
  EXPECT_EQ(Provider().orders.size(), 5u);
  FastForward(181);
  Ads::CreateFullscreen();
  EXPECT_EQ(Provider().orders.size(), 6u);
}

TEST_F(AdsTest, LoadedAdsGoStaleByEitherClock) {
  for (const bool byGameTime : {true, false}) {
    // In the second round the ads left over from the first are stale, and this call has to replace
    // them.
    RequestEverything();
    AwaitLoads();
    const auto pass = [&](float seconds) { byGameTime ? FastForward(seconds) : StayAway(seconds); };
    pass(7190);
    EXPECT_TRUE(Ads::IsFullscreenLoaded() && Ads::IsRewardVideoReady());
    // 7190 s and 20 s make 7210 s, just over the two hours that a loaded ad lasts.
    pass(20);
    EXPECT_FALSE(Ads::IsFullscreenLoaded() || Ads::IsRewardVideoReady());
  }
}

TEST_F(AdsTest, AShowThatFailsIsReportedAndLaterAdsStillCome) {
  for (const AdFault fault : {AdFault::FailsToShow, AdFault::Throws}) {
    RequestEverything();
    // Moves past the 30 s that must lie between two requests for a rewarded ad, so that the reload
    // after the failed show is not held back.
    FastForward(31);
    AwaitLoads();
    Provider().fault = fault;
    Ads::ShowRewardVideo();
    Ads::ShowFullscreen();
    Provider().fault = AdFault::None;
    Frames(3);
    // A rewarded ad that can't be shown is reported as failed, an interstitial as closed, so
    // whoever waits for the interstitial's end is not left waiting.
    EXPECT_THAT(witness->Take(), ElementsAre("failed", "interstitial closed"));
    AwaitLoads();
    EXPECT_TRUE(Ads::IsFullscreenLoaded() && Ads::IsRewardVideoReady());
  }
}

TEST_F(AdsTest, TheRewardTakesFiveSecondsInView) {
  const std::pair<float, const char*> cases[] = {{5.1f, "completed"}, {4.7f, "incomplete"}};
  for (const auto& [watched, outcome] : cases) {
    FastForward(31);
    Ads::CreateRewardBasedVideo();
    AwaitLoads();
    Ads::ShowRewardVideo();
    // The minute in the background must not count as watching, or the 4.7 s case would be
    // completed too.
    StayAway(60);
    Wait(watched);
    // The outcome is held back until the ad closes, even when the five seconds are already over.
    EXPECT_THAT(witness->Take(), IsEmpty());
    CloseAd();
    EXPECT_THAT(witness->Take(), ElementsAre(outcome, "closed"));
  }
  // Both reloads came within 30 s of a request.
  EXPECT_EQ(Provider().orders.size(), 2u);
  // Nothing was reloaded after the second close, so there is no ad to show and the listener hears
  // of a failure.
  Ads::ShowRewardVideo();
  EXPECT_THAT(witness->Take(), ElementsAre("failed"));
}

TEST_F(AdsTest, AListenerThatThrowsSilencesTheNextButNotTheReload) {
  Witness& second = Spawn<Witness>();
  // The first witness still notes what it hears and then throws, which ends the round of listeners
  // before the second one's turn.
  witness->throws = true;
  Ads::CreateRewardBasedVideo();
  AwaitLoads();
  FastForward(31);
  Ads::ShowRewardVideo();
  CloseAd();
  EXPECT_THAT(second.Take(), IsEmpty());
  // The second order is the reload, which goes out in spite of the exception. The 31 s before the
  // show keep the 30 s limit from blocking it.
  EXPECT_EQ(Provider().orders.size(), 2u);
}

TEST_F(AdsTest, NewsOfAReplacedAdsLoadLeavesItsSuccessorAlone) {
  // Both kinds of late news are tried: a failure, which must not discard the new ad, and a
  // success, which must not mark it as loaded.
  for (const AdFault first : {AdFault::FailsToLoad, AdFault::None}) {
    Ads::DisposeAllAds();
    Provider().fault = first;
    RequestEverything();
    // Nothing is handled in the background, so the events wait in the queue.
    app->SetInBackground(true);
    AwaitLoads();
    app->SetInBackground(false);

    Provider().fault = AdFault::None;
    Ads::DisposeAllAds();
    RequestEverything();
    // The log covers the whole test, so only the difference from this count tells whether the next
    // frame handled a load.
    const int loadsHandled = TimesLogged("Loaded event received");
    Frames(1);
    EXPECT_FALSE(Ads::IsBannerAdAvailable());
    EXPECT_EQ(TimesLogged("Loaded event received"), loadsHandled);
    AwaitLoads();
    EXPECT_TRUE(Ads::IsBannerAdAvailable() && Ads::IsFullscreenLoaded() && Ads::IsRewardVideoReady());
  }
}

TEST_F(AdsTest, TheCloseAndTheRewardOfADisposedAdStillArrive) {
  RequestEverything();
  AwaitLoads();
  Ads::ShowFullscreen();
  Frames(2);
  // The ad is disposed of while it is open, and its close must still be reported, once.
  Ads::DisposeAllAds();
  Frames(2);
  EXPECT_THAT(witness->Take(), ElementsAre("interstitial closed"));

  Ads::CreateRewardBasedVideo();
  AwaitLoads();
  Ads::ShowRewardVideo();
  // Longer than the five seconds in view, so the reward is earned before the ad is disposed of.
  Wait(6);
  // The provider can't take this one down, so its successor loads between the reward and the close.
  Provider().fault = AdFault::Throws;
  Ads::DisposeAllAds();
  Provider().fault = AdFault::None;
  Ads::CreateRewardBasedVideo();
  AwaitLoads();
  CloseAd();
  EXPECT_THAT(witness->Take(), ElementsAre("completed", "closed"));
  // The late close belongs to the old ad and must not use up the one loaded since.
  EXPECT_TRUE(Ads::IsRewardVideoReady());
}

TEST_F(AdsTest, ReloadsAreServedOneAFrameInOrder) {
  Settings::SetString("ads.android.rewardedInterstitial", "unit");
  Settings::SetString("ads.android.appOpen", "unit");
  GenericGameSettings::instance->allowAppOpenAds = Ads::ENABLE_REWARDED_INTERSTITIAL_ADS = true;
  Ads::Initialize();
  // The settings allow app open ads, but ENABLE_APP_OPEN_ADS is still off, so nothing is ordered.
  AdMobAppOpenAdManager::Instance().LoadAd();
  ASSERT_THAT(Provider().orders, IsEmpty());

  AdMobAppOpenAdManager::ENABLE_APP_OPEN_ADS = true;
  AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived = true;
  // All four signals are up before the next frame, yet each frame may serve only one, in the order
  // listed below.
  Ads::shouldLoadInterstitialAdSignalReceived = Ads::shouldLoadRewardedBasedVideoAdSignalReceived = true;
  Ads::shouldLoadRewardInterstitialAdSignalReceived = true;
  using enum AdKind;
  for (const AdKind kind : {AppOpen, RewardedInterstitial, Rewarded, Interstitial}) {
    Provider().orders.clear();
    Frames(1);
    ASSERT_EQ(Provider().orders.size(), 1u);
    EXPECT_EQ(Provider().orders[0].unit.kind, kind);
  }
}

TEST_F(AdsTest, TheUnusedKindsWorkOnceTheyAreSwitchedOn) {
  Settings::SetString("ads.android.rewardedInterstitial", "unit");
  Settings::SetString("ads.android.appOpen", "unit");
  AdMobAppOpenAdManager& appOpen = AdMobAppOpenAdManager::Instance();
  AdMobAppOpenAdManager::ENABLE_APP_OPEN_ADS = Ads::ENABLE_REWARDED_INTERSTITIAL_ADS = true;
  Ads::CreateRewardBasedInterstitial();
  appOpen.LoadAd();
  AwaitLoads();

  ASSERT_TRUE(Ads::IsRewardInterstitialReady());
  Ads::GetRewardAdListeners();
  Ads::ShowRewardInterstitialAd();
  Wait(6);
  CloseAd();
  // This kind reports the close before the reward, the other way round from a rewarded video.
  EXPECT_THAT(witness->Take(), ElementsAre("closed", "completed"));
  EXPECT_FALSE(Ads::IsRewardInterstitialReady());

  appOpen.ShowAdIfAvailable();
  EXPECT_TRUE(FullScreenAdShows());
  CloseAd();
  appOpen.LoadAd();
  AwaitLoads();
  // A new ad is loaded, but the last one closed only moments ago; 30 s later it may be shown.
  EXPECT_FALSE(appOpen.CanShowAppOpenAd());
  Wait(30);
  EXPECT_TRUE(appOpen.CanShowAppOpenAd());
}

}  // namespace
}  // namespace zorva
