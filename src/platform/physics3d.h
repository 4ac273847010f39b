#pragma once

#include <optional>
#include <vector>

#include "platform/scene.h"

namespace zorva {

/// Moves its object in space, with the colliders on the object as its shape. Placing the object places it.
class Rigidbody : public Component {
 public:
  // Read when the body is switched on.
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;

  /// In radians a second, as the angular velocity is.
  float maxAngularVelocity = 7;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
};

/// A solid or a zone in space, scaled with its object. Without a body it stands still, and a scene without
/// bodies runs no simulation. A zone and a collider that overlap are both told when either has a body.
class Collider : public Component {
 public:
  // Read when the collider is switched on.
  bool isTrigger = false;
  float bounciness = 0;
  Vec3 center{0};

  /// Where the shape is now, whether the collider is on or off.
  Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1)) : size(boxSize) {}

  Vec3 size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

  float radius;
};

/// A contact, as one of its two objects sees it.
struct Collision {
  Collider& other;
  Vec3 relativeVelocity;
  Vec3 point;
  Vec3 normal;  ///< Towards the object that is told.
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

class Physics3D {
 public:
  /// The nearest collider along the ray, zones included, where the objects are now.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = {});

  static int BodyCount();
};

/// How much of each ground texture covers each cell of a terrain, which lies in x and z from its object.
class Terrain : public Component {
 public:
  Vec3 size{1};
  Vec2i alphamapSize{1};
  int textureCount = 1;
  /// `textureCount` shares for each cell, row by row.
  std::vector<float> alphamaps{1};

  /// The shares in a cell; one outside the map counts as the nearest inside.
  std::vector<float> Alphamap(Vec2i cell) const;
};

}  // namespace zorva
