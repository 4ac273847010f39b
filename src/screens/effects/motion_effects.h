#pragma once

#include "platform/scene.h"

// Small movements for decorative objects. Their amounts are added per call, so a speed counts in physics
// steps or in frames, never in seconds.

namespace zorva {

/// Slides its object into place from an offset, each time it is switched on.
class appear : public Component {
 public:
  Vec3 distance{0};
  Vec3 startPos{0};
  /// Only the first slide waits for it, since nothing clears `move`.
  float delay = 0;
  bool move = false;
  float smoothTime = 0.5f;
  Vec3 velocity{0};

 private:
  void OnCreate() override { startPos = Object().LocalPosition(); }
  void OnActivated() override;
  void OnFixedStep() override;

  Routine BeginAfterDelay();
};

/// Swings to and fro around where it starts, `numOfSteps` physics steps each way.
class BackAndForth : public Component {
 public:
  Vec3 speed{0};
  int numOfSteps = 10;
  int currentStepNumber = 0;

 private:
  void OnCreate() override { currentStepNumber = numOfSteps / 2; }
  void OnFixedStep() override;

  virtual void Step() = 0;
};

/// Drifts to and fro.
class MoveSomeSteps : public BackAndForth {
  void Step() override { Object().SetLocalPosition(Object().LocalPosition() + speed); }
};

/// Rocks to and fro.
class RotateSomeSteps : public BackAndForth {
  void Step() override { Object().SetEulerAngles(Object().EulerAngles() + speed); }
};

/// Spins in the plane of the screen.
class RotatingGemScript : public Component {
 public:
  float turnSpeed = 10.1f;  ///< Degrees a frame.

 private:
  void OnFrame() override {
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() + turnSpeed * kForward);
  }
};

/// Spins about its object's own axes.
class RotationScript : public Component {
 public:
  bool rotate = false;
  Vec3 speed{0};  ///< Degrees a frame.
  Ref<SceneObject> myTransform;
  bool shouldRandomizeStartingRotation = false;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Turns its object by a random amount, once.
class RandomizeStartRotation : public Component {
 public:
  Vec3 minRange{0}, maxRange{0};

 private:
  void OnStart() override;
};

/// Faces left while its object moves left, and right at all other times.
class FaceMovingDirection : public Component {
 public:
  Vec3 leftAngle{0, -90, 0};
  Vec3 rightAngle{0, 90, 0};
  Vec3 previousPosition{0};

  /// 1 when `targetDir` lies to the right of `fwd`, -1 to its left and 0 in line with it.
  static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

 private:
  void OnCreate() override { previousPosition = Object().Position(); }
  void OnFixedStep() override;
};

/// Destroys its object after a while.
class YorbRemoveAfter : public Component {
 public:
  float removeAfter = 1;

 private:
  void OnFrame() override;
};

}  // namespace zorva
