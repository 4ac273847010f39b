/*
 * Moves and turns objects by small amounts on each physics step or frame. The slide and the swing
 * work from state set at creation, such as a home position or a half-used step count, and their
 * later steps build on it. The rest turn their object at start or as it moves, or count down to
 * its removal.
 */
#include "screens/effects/motion_effects.h"

#include "platform/clock.h"
#include "platform/random.h"

namespace zorva {

void appear::OnActivated() {
  Object().SetLocalPosition(startPos + distance);
  Run(BeginAfterDelay());
}

Routine appear::BeginAfterDelay() {
  co_await Seconds(delay);
  move = true;
}

void appear::OnFixedStep() {
  if (!move) return;
  Object().SetLocalPosition(
      SmoothDamp(Object().LocalPosition(), startPos, velocity, smoothTime, Time::Delta()));
}

void BackAndForth::OnFixedStep() {
  // Creation sets the count to half, so with 10 steps the first leg takes 5 and later ones 10,
  // which centres the swing on the start.
  if (++currentStepNumber > numOfSteps) {
    currentStepNumber = 1;
    speed = -speed;
  }
  Step();
}

void RotationScript::OnStart() {
  myTransform = Object();
  if (!shouldRandomizeStartingRotation) return;
  const Vec3 angles = myTransform->EulerAngles();
  myTransform->SetEulerAngles({angles.x, angles.y, Random::Range(0, 360)});
}

void RotationScript::OnFrame() {
  if (rotate) myTransform->Rotate(speed);
}

void RandomizeStartRotation::OnStart() {
  Vec3 angles = Object().EulerAngles();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    angles[axis] += Random::Range(minRange[axis], maxRange[axis]);
  }
  Object().SetEulerAngles(angles);
}

void FaceMovingDirection::OnFixedStep() {
  const Vec3 position = Object().Position();
  Object().SetLocalEulerAngles(position.x < previousPosition.x ? leftAngle : rightAngle);
  previousPosition = position;
}

float FaceMovingDirection::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
  return glm::sign(glm::dot(glm::cross(fwd, targetDir), up));
}

void YorbRemoveAfter::OnFrame() {
  removeAfter -= Time::Delta();
  if (removeAfter <= 0) Destroy(Object());
}

}  // namespace zorva
