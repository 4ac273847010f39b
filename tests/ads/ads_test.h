#pragma once

#include <string>
#include <vector>

#include "ads/ad_mob_controller.h"
#include "ads/interstitial_ad_listener.h"
#include "ads/reward_ad_listener.h"
#include "content/ads/ads.h"
#include "support/ad_helpers.h"
#include "support/scene_test.h"

namespace zorva {

using Ads = AdMobController;

/// Writes down what it is told about ads.
class Witness : public RewardAdListener {
 public:
  Witness() { Listen(kOnInterstitialClosedSignalFromListener, &Witness::OnInterstitialClosed); }

  bool throws = false;

  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

 private:
  void OnRewardVideoCompleted() override { Hear("completed"); }
  void OnRewardVideoClosed() override { Hear("closed"); }
  void OnRewardVideoIncomplete() override { Hear("incomplete"); }
  void OnRewardVideoFailedToShow() override { Hear("failed"); }
  void OnInterstitialClosed() { Hear("interstitial closed"); }

  void Hear(std::string news) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread_);
    heard_.push_back(std::move(news));
    if (throws) throw std::runtime_error("a listener's own trouble");
  }

  std::vector<std::string> heard_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

/// The game's ad services and house ads, in an otherwise empty scene.
class AdsTest : public SceneTest {
 protected:
  AdsTest() { AddServices(); }

  void AddServices() {
    Build(content::AdServices);
    witness = Spawn<Witness>();
    InterstitialAdListener::Instance()->handler = witness->Object();
    // A timestamp of 0 would read as "never".
    Frames(1);
  }

  void AwaitLoads() { Wait(float(HouseAds::kLoadSeconds) + 0.1f); }
  void CloseAd() {
    Frames(1);
    driver->Press(Key::Escape);
    Frames(2);
  }
  /// Moves real time and the date, but not game time.
  void StayAway(double seconds) {
    app->SetInBackground(true);
    app->Frame(seconds);
    app->SetInBackground(false);
  }
  /// Moves game time within one frame.
  void FastForward(float seconds) {
    Time::SetScale(seconds * float(Time::TargetFrameRate()));
    Frames(1);
    Time::SetScale(1);
  }

  Ref<Witness> witness;
};

}  // namespace zorva
