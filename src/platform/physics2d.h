#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene.h"

namespace zorva {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};
using PhysicsMaterial2DPtr = std::shared_ptr<const PhysicsMaterial2D>;

enum class BodyType { Dynamic, Kinematic, Static };

/// Moves its object in the xy plane, with the colliders on the object and below it as its shape. Placing the
/// object places the body, and switching it off clears its velocity.
class Rigidbody2D : public Component {
 public:
  BodyType Type() const;
  void SetType(BodyType type);

  /// What it weighs when dynamic, whatever its type now: the mass that was set, or else the colliders' area.
  float Mass() const;
  void SetMass(float mass);
  void SetGravityScale(float scale);
  void SetDamping(float linear, float angular);
  void SetFixedRotation(bool fixed);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// In degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  bool IsSleeping() const;
};

/// A shape in its object's plane, scaled with it; without a body above it, it stands still. A trigger stops
/// nothing and reports every collider with a body that overlaps it, frozen ones too, to both objects.
/// Contacts and zones are reported after the physics step, once for each pair of colliders.
class Collider2D : public Component {
 public:
  // Read when the collider is switched on.
  bool isTrigger = false;

  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  const PhysicsMaterial2DPtr& SharedMaterial() const;
  void SetSharedMaterial(PhysicsMaterial2DPtr material);

  Ref<Rigidbody2D> Body() const;
  /// Where the shape is now, whether the collider is on or off.
  Bounds WorldBounds() const;
  /// A point well inside the shape, in the world.
  Vec2 InnerPoint() const;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = Vec2(1));

  Vec2 Size() const;
  void SetSize(Vec2 size);
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f);
};

/// One shape made of convex parts of 3 to 8 corners each, which may overlap.
class PolygonCollider2D : public Collider2D {
 public:
  using Part = std::vector<Vec2>;

  explicit PolygonCollider2D(std::vector<Part> parts);
};

/// A contact, as one of its two objects sees it.
struct Collision2D {
  Collider2D& other;
  Vec2 relativeVelocity;  ///< From before the impact was resolved.
  Vec2 point;
  Vec2 normal;  ///< Towards the object that is told.
};

class Physics2D {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  /// A collider under the point, or failing that the nearest within `margin`. Queries see objects where they
  /// are now, also between steps.
  static Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = {}, float margin = 0);
  /// The first collider along the ray, one that holds its origin included. Without a direction it is a point.
  static Ref<Collider2D> Raycast(Vec2 origin, Vec2 direction, LayerMask layers = {});

  static int BodyCount();
};

}  // namespace zorva
