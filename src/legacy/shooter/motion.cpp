/*
 * Sets bodies moving once at the start and leaves them to physics, or moves and shrinks objects
 * frame by frame.
 */
#include "legacy/shooter/motion.h"

#include "platform/physics3d.h"
#include "platform/random.h"

namespace zorva::Starweft {

void Mover::OnStart() { GetComponent<Rigidbody>()->SetVelocity(Object().Forward() * speed); }

void RandomRotator::OnStart() {
  GetComponent<Rigidbody>()->SetAngularVelocity(Random::InsideUnitSphere() * tumble);
}

void BGScroller::OnFrame() {
  // Worked out from the start position each time, so errors do not add up. At speed 2 and tile
  // size 30, second 16 gives an offset of 2.
  Object().SetPosition(startPosition + kForward * Repeat(Time::Now() * scrollSpeed, tileSizeZ));
}

void ScaleDown::OnFrame() {
  const Vec3 scale = Object().LocalScale();
  if (scale.x > kSmallestScale) {
    // Applied per frame, not per second: from 1, a multiplier of 0.98 needs 80 frames to get below
    // 0.2.
    Object().SetLocalScale(scale * multiplier);
  } else {
    Destroy(Object());
  }
}

}  // namespace zorva::Starweft
