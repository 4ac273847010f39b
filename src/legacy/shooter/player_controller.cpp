/*
 * Steers the ship in the physics step and fires in the frame. The axes have priority, and the
 * pointer counts only while both are zero; either way the result is scaled by speed, and the bank
 * follows from the sideways part.
 */
#include "legacy/shooter/player_controller.h"

#include "legacy/shooter/weapons.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"

namespace zorva::Starweft {
namespace {

/// The ship heads for a point this far under the plane, which slows it down as it arrives.
constexpr float kAimDepth = 1;

}  // namespace

void PlayerController::OnFixedStep() {
  Vec2 steering = Input::Axes();
  if (steering == Vec2(0) && Input::HasPointer()) steering = SteerTowardsPointer();

  const Vec3 velocity = Vec3(steering.x, 0, steering.y) * speed;
  myRigidbody->SetVelocity(velocity);
  Object().SetPosition(boundary.Clamp(Object().Position()));
  Object().SetRotation(TurnAboutZ(-tilt * velocity.x));
}

Vec2 PlayerController::SteerTowardsPointer() {
  const Camera& camera = *Camera::Main();
  // For a camera looking straight down from y = 10, a depth of 11 puts the point at y = -1. Close
  // to the target the direction points mostly down, which leaves little for x and z.
  const float depth = camera.Object().Position().y + kAimDepth;
  const Vec3 directionRaw = camera.ScreenToWorldPoint(Input::PointerPosition(), depth) - Object().Position();
  Log("directionRaw.magnitude={}", glm::length(directionRaw));
  // Two unit vectors are at most 2 apart, so the default smoothing of 5 reaches the new heading in
  // one step; smaller values make the ship turn gradually.
  smoothDirection = MoveTowards(smoothDirection, Normalized(directionRaw), smoothing);
  return {smoothDirection.x, smoothDirection.z};
}

void PlayerController::OnFrame() {
  // Holding fire keeps shooting at the set rate, while Space gives at most one shot for each
  // press.
  if (!(Input::FireHeld() || Input::KeyDown(Key::Space)) || Time::Now() <= nextFire) return;
  nextFire = Time::Now() + fireRate;
  Shoot(shot, *shotSpawn, GetComponent<AudioSource>());
}

}  // namespace zorva::Starweft
