#pragma once

#include "platform/graphics/camera.h"
#include "platform/physics2d.h"

namespace zorva {

/// Sends copies of a prop across the scene from either side, at random heights, speeds and times.
class BackgroundPropSpawner : public Component {
 public:
  /// Has a 2D body, and faces left.
  Template backgroundProp;
  float leftSpawnPosX = 0, rightSpawnPosX = 0;
  float minSpawnPosY = 0, maxSpawnPosY = 0;
  float minTimeBetweenSpawns = 0, maxTimeBetweenSpawns = 0;
  float minSpeed = 0, maxSpeed = 0;

 private:
  void OnStart() override;

  /// The life of one prop, which also starts the next one's.
  Routine Spawn();
  SceneObject& Launch(bool facingLeft);
  bool HasCrossed(const SceneObject& prop, bool facingLeft) const;
};

/// Drifts, and comes in on one side of a bounds box when it has left by the other.
class MoveInsideBounds : public Component {
 public:
  /// For each physics step.
  Vec3 speed{0};
  /// The object "GameBgrBounds" when left empty.
  Ref<SceneObject> bounds;

 private:
  void OnStart() override;
  void OnFixedStep() override;

  Bounds rendererBounds;
  Ref<BoxCollider2D> boundsCollider;
};

/// Drifts, and turns round at every 3D collider or zone that it meets.
class MoveInsideScreen : public Component {
 public:
  /// For each physics step.
  Vec3 speed{0};
  // Deliberately inert: only colliders turn it round.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  Vec3 TopLeftScreenBound{0}, BottomRightScreenBound{0};
  Ref<Camera> gameCamera;

 private:
  void OnFixedStep() override { Object().Translate(speed); }
  void OnContact3D(const Collision&) override { TurnRound("contact"); }
  void OnZoneEntered3D(Collider&) override { TurnRound("zone"); }

  void TurnRound(std::string_view cause);
};

}  // namespace zorva
