#pragma once

#include "tower/builder/level_creator.h"
#include "tower/level/level_file.h"
#include "tower/play/follow_zorva.h"

// The measures of the level scene, in world units, with the tower's top at y = 0. They hang together, and
// every level's solution hangs on them. None follows the screen, so a level plays the same on all of them.

namespace zorva::content {

/// Also the height of the gravity zone. On a phone of 9:20 it leaves the side limits in view.
inline constexpr float kViewHalfHeight = 9;

/// Where the camera starts. The gravity zone ends there, so it must lie within the tower's first row, or that
/// row would hang in the air.
inline constexpr float kCameraStartY = -0.5f;
static_assert(kCameraStartY > -kCellSize && kCameraStartY < 0);

/// Under a lower tower the camera would jump up to its floor as the level begins.
inline constexpr float kLowestTower =
    FollowZorva::kFloorDistances * (LevelCreator::kPlayerHeight - kCameraStartY) - kCameraStartY;

/// From the camera down to the destroy zone. The tower stands on released pieces that reach out of the
/// gravity zone by up to their own height, and a bounce of the player piece lifts the camera a little.
inline constexpr float kDestroyZoneDepth = kViewHalfHeight + kMaxPieceRows * kCellSize + 3;
/// Wider than anything flies.
inline constexpr float kZoneWidth = 80;

/// Colliders are this much smaller than their cells all round, which is the room that the physics leaves
/// between bodies at rest. With less the tower swells as it is released, and with more it sags.
inline constexpr float kColliderInset = 0.0075f;

/// The surface of the pieces, the player piece and the base.
inline PhysicsMaterial2DPtr Grip() {
  return std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0.5f});
}

}  // namespace zorva::content
