#pragma once

#include "platform/scene.h"

// Places for other ad providers. All are deliberately inert.

namespace zorva {

/// A second provider, which never has an ad.
class AltAdsController : public Component {
 public:
  static bool IsFullscreenLoaded() { return false; }
  static void ShowFullscreen() {}
  static void LoadFullscreen() {}
  static void ShowBannerAd() {}
  static void ShowTopBannerAd() {}
  static void HideBannerAd() {}
};

/// Tells the world map whether an ad is in the way, which none of its own ever is.
class AdsController : public Component {
 public:
  static inline auto& isAdVisible = PerRun(false);

  static Ref<AdsController> Instance() { return _instance; }

 private:
  void OnCreate() override { SurviveAsSingleton(_instance, *this); }

  static inline Ref<AdsController> _instance;
};

class AdsManager : public Component {};

inline namespace Kestrava {

/// Notes the first game over at which an ad would be allowed, and shows none.
class GameOverAds : public Component {
 public:
  static inline Ref<GameOverAds> instance;

  /// 1 once that has happened.
  int i = 0;

  void ShowAd() {}
  void ShowRewardedAd() {}

 private:
  void OnCreate() override;
  void OnStart() override { i = 0; }
  void OnFrame() override;
};

}  // namespace Kestrava
}  // namespace zorva
