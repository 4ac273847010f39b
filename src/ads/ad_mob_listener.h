#pragma once

#include "platform/scene.h"

namespace zorva {

class AdMobAppOpenAdManager;

/// The ad service's frame step: it handles the provider's events and reloads ads, at most one a frame. No ad
/// event has any effect without it.
class AdMobListener : public Component {
 public:
  static inline auto& shouldHandleAppOpenAdClosed = PerRun(false);

  static Ref<AdMobListener> Instance() { return _instance; }

 private:
  void OnCreate() override { SurviveAsSingleton(_instance, *this); }
  void OnFrame() override;

  static void ReportAppOpenAdClosed();
  static void ServeOneReload();
  static void ReloadAppOpenAd();

  static inline Ref<AdMobListener> _instance;
  static inline auto& appOpenAdManager = PerRun<AdMobAppOpenAdManager*>(nullptr);
  static inline auto& appOpenLoadRequestCount = PerRun(0);
};

}  // namespace zorva
