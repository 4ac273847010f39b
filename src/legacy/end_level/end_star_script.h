#pragma once

#include "platform/scene.h"

namespace zorva {

/// Makes its object pop out of nothing and settle, with the object's own sound.
class EndStarScript : public Component {
 public:
  /// How far it overshoots its size.
  float scalingFactor = 4.5f;

  void Show() { EnableRenderer(true); }
  void Hide() { EnableRenderer(false); }
  void StartGlowing();

 private:
  void OnCreate() override { originalScale = Object().LocalScale(); }
  void EnableRenderer(bool enabled);
  void BounceTo(float factor, float seconds, void (EndStarScript::*then)());
  void onGlowCompleteCallBack();
  void onGlow2CompleteCallBack() {}  ///< Nothing follows.

  Vec3 originalScale{1};
};

}  // namespace zorva
