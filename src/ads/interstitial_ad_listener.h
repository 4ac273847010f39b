#pragma once

#include "platform/scene.h"

namespace zorva {

inline constexpr Message<> kOnInterstitialClosedSignalFromListener{"OnInterstitialClosedSignalFromListener"};

/// Turns the close of an interstitial into a message to the object that waits for it.
class InterstitialAdListener : public Component {
 public:
  Ref<SceneObject> handler;
  bool shouldLoadInterstitialWhenClosed = false;

  static Ref<InterstitialAdListener> Instance() { return _instance; }
  /// The message follows in this component's next frame step, once however often this is called.
  virtual void OnInterstitialClosed();

 private:
  void OnCreate() override { SurviveAsSingleton(_instance, *this); }
  void OnFrame() override;

  static inline Ref<InterstitialAdListener> _instance;
  bool isSignalReceived = false;
};

}  // namespace zorva
