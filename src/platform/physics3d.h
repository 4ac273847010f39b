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

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  Vec3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 velocity) { angularVelocity_ = velocity; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};
};

/// A solid or a zone in space, scaled with its object. Without a body it stands still, and a scene without
/// bodies runs no simulation. A zone and a collider that overlap are both told when either has a body.
/// A collider that is switched off goes without a word. Triggers never take the pointer.
class Collider : public Component {
 public:
  // Read when the collider is switched on.
  bool isTrigger = false;
  float bounciness = 0;
  Vec3 center{0};

  /// Where the shape is now, whether the collider is on or off.
  Bounds WorldBounds() const;

  /// The shape at its object's scale, about its own centre.
  struct Form {
    Vec3 halfSize{0};
    bool isSphere = false;

    bool operator==(const Form&) const = default;
  };
  virtual Form ScaledForm() const = 0;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1)) : size(boxSize) {}

  Vec3 size;

  Form ScaledForm() const override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

  float radius;

  Form ScaledForm() const override;
};

/// A contact, as one of its two objects sees it.
struct Collision {
  Collider& other;
  Vec3 relativeVelocity;  ///< Of the other, from before the impact was resolved.
  Vec3 point;
  Vec3 normal;  ///< Towards the object that is told.
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

/// The simulation in space, and the rays that can be cast with or without it.
class Physics3D {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// The nearest collider along the ray, zones included, where the objects are now. A ray that starts inside
  /// a collider does not meet it.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = {});
  /// The same for solid colliders alone.
  static std::optional<RaycastHit> Pierce(const Ray& ray, float maxDistance, LayerMask layers = {});

  static int BodyCount();

  /// Moves the bodies on by `Time::kFixedStep` and reports what came of it. The frame loop calls this.
  static void Step();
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
