#pragma once

#include <memory>
#include <vector>

#include "platform/physics3d/encounters.h"

namespace zorva::physics3d {

/// The bodies and colliders that are switched on. A Bullet world exists only while there is a body.
class Simulation {
 public:
  void Add(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Rigidbody& body);
  void Remove(Collider& collider);

  void Step();

  const std::vector<Member>& Colliders() const { return colliders_; }
  int BodyCount() const { return int(bodies_.size()); }

 private:
  struct Space {
    Space();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Actors actors;
    Encounters encounters;
  };

  /// The object's actor is made again at the next step, from what it has then.
  void Forget(const SceneObject& object);
  void EnsureActor(SceneObject& object);

  std::vector<Rigidbody*> bodies_;
  std::vector<Member> colliders_;
  std::unique_ptr<Space> space_;
  uint64_t nextSerial_ = 0;
};

}  // namespace zorva::physics3d
