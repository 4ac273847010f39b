#pragma once

#include "platform/graphics/camera.h"
#include "platform/physics2d.h"

namespace zorva {

/// What the two cameras share that follow a player within the box of a bounds object.
class BoundedFollower : public Component {
 public:
  float xMargin = 1;
  float yMargin = 1;
  // Deliberately inert: the camera jumps, and its limits are the box's.
  float xSmooth = 8;
  float ySmooth = 8;
  Vec2 maxXAndY{0}, minXAndY{0};
  /// Logs every step.
  bool DEBUG = false;
  Ref<SceneObject> bounds;

  /// Whether the player is further from the camera than the margin.
  bool CheckXMargin() const { return player && std::abs(ToPlayer().x) > xMargin; }
  bool CheckYMargin() const { return player && std::abs(ToPlayer().y) > yMargin; }

 protected:
  /// Takes the view's size from its two corners in the world, and the limits from `bounds`.
  void Measure(Vec2 screenOrigin, Vec2 oppositeCorner);
  /// The nearest y at which the view stays in the box.
  float ClampY(float y) const;
  void JumpTo(Vec2 target);

  Ref<SceneObject> player;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  float halfScreenWidthInWorldUnit = 0;
  float halfScreenHeightInWorldUnit = 0;

 private:
  Vec2 ToPlayer() const { return player->Position() - Object().Position(); }
};

/// Keeps the object tagged "Player" in the middle of the view, as far as the object "Bounds" allows.
class CameraFollow : public BoundedFollower {
 private:
  void OnStart() override;
  void OnFixedStep() override;
};

/// Follows the object "Runner" at the distance that it starts with, and stops short of the goal.
class LibCameraFollow : public BoundedFollower {
 public:
  Ref<SceneObject> goalObject;

  /// Where the main camera's ray through that point meets the plane; its start when it never does.
  static Vec3 GetWorldPositionOnPlane(Vec2 screenPosition, float z);

 private:
  void OnStart() override;
  void OnFixedStep() override;

  float TargetX() const;

  float offsetX = 0;
  float offsetY = 0;
  float goalWidth = 0;
};

/// Glides after its target, a little ahead of it.
class CameraController : public Component {
 public:
  /// The object "Character" when left empty.
  Ref<SceneObject> target;
  float trackingSpeed = 2;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Stays at a fixed offset from the object tagged "Player".
class FollowPlayer : public Component {
 public:
  Vec3 offset{0};

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<SceneObject> player;
};

}  // namespace zorva
