/*
 * Splits steering between a coroutine and the physics step: Plan sets targetManouver from time to
 * time, and OnFixedStep brings the sideways speed towards it by at most smoothing times the step.
 */
#include "legacy/shooter/manouvers.h"

#include "platform/random.h"

namespace zorva::Starweft {
namespace {

Wait SecondsWithin(Vec2 range) { return Seconds(Random::Range(range.x, range.y)); }

}  // namespace

void Manouver::OnStart() {
  myRigidbody = GetComponent<Rigidbody>();
  Run(Plan());
}

void Manouver::OnFixedStep() {
  const Vec3 velocity = myRigidbody->Velocity();
  const float sideways = MoveTowards(velocity.x, targetManouver, smoothing * Time::Delta());
  // The z speed is passed on unchanged, so steering does not slow the enemy's advance.
  myRigidbody->SetVelocity({sideways, 0, velocity.z});
  Object().SetPosition(boundary.Clamp(Object().Position(), kRunway));
  Object().SetRotation(TurnAboutZ(-tilt * sideways));
}

Routine EvasiveManouver::Plan() {
  co_await SecondsWithin(startWait);
  while (true) {
    const float side = Object().Position().x >= 0 ? 1.0f : -1.0f;
    // With a dodge of 5, an enemy at x = 3 draws a speed between 1 and -5, and one at x = -3
    // between 1 and 5.
    targetManouver = Random::Range(1.0f, -dodge * side);
    co_await SecondsWithin(manouverTime);
    targetManouver = 0;
    co_await SecondsWithin(manouverWait);
  }
}

Routine ZigZagManouver::Plan() {
  while (true) {
    // The far limit serves as the speed: with limits of -6 and 6, an enemy at x = 2 aims for -6.
    targetManouver = Object().Position().x > 0 ? boundary.xMin : boundary.xMax;
    co_await SecondsWithin(manouverTime);
  }
}

}  // namespace zorva::Starweft
