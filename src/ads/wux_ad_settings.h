#pragma once

#include <string>

#include "platform/settings.h"

namespace zorva {

/// The provider's ids, from the settings. An ad whose unit id is empty is never requested. The service asks
/// for the Android units on every platform.
struct WuxAdSettings {
  static std::string AdMobAndroidAppId() { return Id("android.app"); }
  static std::string AdMobIOSAppId() { return Id("ios.app"); }

  static std::string AdMobAndroidBannerId() { return Id("android.banner"); }
  static std::string AdMobAndroidInterstitialId() { return Id("android.interstitial"); }
  static std::string AdMobAndroidRewardedId() { return Id("android.rewarded"); }
  static std::string AdMobAndroidRewardedInterstitialId() { return Id("android.rewardedInterstitial"); }
  static std::string AdMobAndroidAppOpenId() { return Id("android.appOpen"); }

  static std::string AdMobIOSBannerId() { return Id("ios.banner"); }
  static std::string AdMobIOSInterstitialId() { return Id("ios.interstitial"); }
  static std::string AdMobIOSRewardedId() { return Id("ios.rewarded"); }
  static std::string AdMobIOSRewardedInterstitialId() { return Id("ios.rewardedInterstitial"); }
  static std::string AdMobIOSAppOpenId() { return Id("ios.appOpen"); }

  /// The provider's own unit for trying out a kind of ad, such as "banner".
  static std::string TestId(const std::string& kind) { return Id("test." + kind); }

 private:
  static std::string Id(const std::string& name) { return Settings::GetString("ads." + name); }
};

}  // namespace zorva
