#include <future>

#include "ads/ads_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;

/// Off the virtual clock frames don't wait for the provider's thread, so the two really race.
class AdsThreadedTest : public AdsTest {
 protected:
  AdsThreadedTest() {
    AppConfig config = Config();
    config.virtualClock = false;
    app.emplace(config);
    driver.emplace(*app);
    AddServices();
  }

  /// Runs frames until the witness has heard something.
  std::vector<std::string> AwaitNews() {
    std::vector<std::string> news;
    while ((news = witness->Take()).empty()) {
      std::this_thread::yield();
      Frames(1);
    }
    return news;
  }
};

TEST_F(AdsThreadedTest, TheProviderCallsBackOnItsOwnThread) {
  auto caller = std::make_shared<std::promise<std::thread::id>>();
  const auto note = [caller](const AdEvent&) { caller->set_value(std::this_thread::get_id()); };
  MobileAds::Sdk().Create({AdKind::Interstitial, "unit"}, note)->Load({});
  AwaitLoads();
  EXPECT_NE(caller->get_future().get(), std::this_thread::get_id());
}

TEST_F(AdsThreadedTest, EveryShowingEndsExactlyOnceWhileAdsAreReplacedUnderIt) {
  for (int round = 0; round < 20; ++round) {
    Ads::DisposeAllAds();
    Ads::ShowTopBannerAd();
    Ads::CreateFullscreen();
    Ads::CreateRewardBasedVideo();
    AwaitLoads();

    Ads::ShowRewardVideo();
    const bool watches = round % 2 == 0;
    app->Frame(watches ? HouseAdView::kRewardSeconds : 1);
    Ads::DisposeRewardBasedVideo();
    Ads::CreateRewardBasedVideo();
    ASSERT_THAT(AwaitNews(), ElementsAre(watches ? "completed" : "incomplete", "closed"));

    Ads::ShowFullscreen();
    Ads::DisposeAllAds();
    ASSERT_THAT(AwaitNews(), ElementsAre("interstitial closed"));
  }
  // The run ends with callbacks still on their way.
  Ads::ShowTopBannerAd();
  AwaitLoads();
}

}  // namespace
}  // namespace zorva
