#pragma once

#include "platform/scene.h"

namespace zorva {

/// Swells and shrinks in x and y for ever, with a rest between the pulses.
class PulsationScript : public Component {
 public:
  float speed = 0;      ///< Seconds for half a pulse.
  float delayTime = 2;  ///< From the start of one shrink to the next swell.
  Vec3 originalScale{0}, targetScale{0};
  Ref<SceneObject> myTransform;  ///< Inert.

  /// Another way to pulse: punches of random length, one after the other.
  Routine Pulsate(float frequency);

 private:
  void OnStart() override;

  Routine WaitThenGrow();
  void Shrink();
};

/// Overshoots its object's scale once, on request, and settles back.
class PunchToScale : public Component {
 public:
  Vec3 originalScale{0};
  float punchRatio = 1.25f;
  float punchTimeInSecond = 0.25f;
  float restoringTimeInSecond = 0.25f;

  void StartPunching(Vec3 fromScale);

 private:
  void OnCreate() override { originalScale = Object().LocalScale(); }

  void Restore();
};

}  // namespace zorva
