#pragma once

#include "legacy/shooter/boundary.h"
#include "platform/physics3d.h"

namespace zorva::Starweft {

/// The player's ship: steered by the axes or else towards the pointer, and firing at a fixed rate.
class PlayerController : public Component {
 public:
  float speed = 0;
  /// Degrees of bank for each unit of sideways speed.
  float tilt = 0;
  Boundary boundary;
  Template shot;
  Ref<SceneObject> shotSpawn;
  float fireRate = 0.5f;
  float nextFire = 0;
  /// The most that the heading changes in one physics step.
  float smoothing = 5;

 private:
  void OnStart() override { myRigidbody = GetComponent<Rigidbody>(); }
  void OnFixedStep() override;
  void OnFrame() override;

  Vec2 SteerTowardsPointer();

  Vec3 smoothDirection{0};
  Ref<Rigidbody> myRigidbody;
};

}  // namespace zorva::Starweft
