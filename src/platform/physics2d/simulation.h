#pragma once

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics2d/contacts.h"
#include "platform/physics2d/records.h"
#include "platform/physics2d/zones.h"

namespace zorva::physics2d {

/// Mirrors the bodies and colliders that are switched on in a Box2D world, and steps it. They join it at the
/// next step, in the order they were switched on, when their objects are whole and in place; they leave it at
/// once.
class Simulation {
 public:
  Body& Add(Rigidbody2D& component);
  Shape& Add(Collider2D& collider);
  void Remove(Body& body);
  void Remove(Shape& shape);

  /// Hands a body's type and other settings to Box2D, if it has joined.
  static void Configure(Body& body);

  void Step();

  const Shapes& AllShapes() const { return shapes_; }
  int BodyCount() const { return int(bodies_.size()); }
  std::chrono::nanoseconds SolverTime() const { return solverTime_; }

 private:
  // From the scene to Box2D.
  void ReadScene();
  void Follow(Body& body);
  void Teleport(Body& body, b2Vec2 position, float angle);
  void Join(Body& body);
  void Refit(Shape& shape);
  void Attach(Shape& shape, Body& body);
  void Detach(Shape& shape);
  void DropStandIn(Shape& shape);

  void KeepOriginNear();
  void WriteBack(Body& body);
  void StartAfresh();

  Contacts contacts_;
  Zones zones_;
  Reports reports_;
  std::vector<std::unique_ptr<Body>> bodies_;
  Shapes shapes_;
  std::unique_ptr<b2World> world_;
  /// Where Box2D's origin lies in the world.
  b2Vec2 origin_{0, 0};
  uint64_t nextSerial_ = 0;
  std::chrono::nanoseconds solverTime_{0};
};

}  // namespace zorva::physics2d
