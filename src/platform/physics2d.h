#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene.h"

namespace zorva {
namespace physics2d {

struct Body;
struct Shape;
class Simulation;

/// What a collider covers around its offset, in its object's space: convex parts, or else a circle.
struct Figure {
  std::vector<std::vector<Vec2>> parts;
  float radius = 0;
};

}  // namespace physics2d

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
  BodyType Type() const { return type_; }
  /// A body that is frozen in motion stops.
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

 private:
  friend class physics2d::Simulation;

  void OnActivated() override;
  void OnDeactivated() override;
  void SettingsChanged();

  BodyType type_ = BodyType::Dynamic;
  std::optional<float> mass_;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  // What the body sets out with when it next joins the simulation.
  Vec2 startVelocity_{0};
  float startAngularVelocity_ = 0;
  physics2d::Body* body_ = nullptr;
};

/// A shape in its object's plane, scaled with it; without a body above it, it stands still. A trigger stops
/// nothing and reports every collider with a body that overlaps it, frozen ones too, to both objects.
/// Contacts and zones are reported after the physics step, once for each pair of colliders, to the colliders'
/// objects and their bodies'. Nothing is reported as kept while its bodies sleep. A collider that is switched
/// off leaves what it touched; one that is destroyed goes without a word. Triggers never take the pointer.
class Collider2D : public Component {
 public:
  // Read when the collider is switched on.
  bool isTrigger = false;

  const physics2d::Figure& LocalFigure() const { return figure_; }
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  const PhysicsMaterial2DPtr& SharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicsMaterial2DPtr material);

  Ref<Rigidbody2D> Body() const;
  /// Where the shape is now, whether the collider is on or off.
  Bounds WorldBounds() const;
  /// A point well inside the shape, in the world.
  Vec2 InnerPoint() const;
  /// Whether the shape covers that point of the world now.
  bool Contains(Vec2 point) const;

 protected:
  void SetFigure(physics2d::Figure figure);

 private:
  friend class physics2d::Simulation;

  void OnActivated() override;
  void OnDeactivated() override;
  void ShapeChanged();

  physics2d::Figure figure_;
  Vec2 offset_{0};
  PhysicsMaterial2DPtr material_;
  physics2d::Shape* shape_ = nullptr;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = Vec2(1));

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  Vec2 size_{0};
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
  Vec2 relativeVelocity;  ///< Of the other, from before the impact was resolved.
  Vec2 point;
  Vec2 normal;  ///< Towards the object that is told.
};

struct RaycastHit2D {
  Ref<Collider2D> collider;
  float distance = 0;
};

/// The plane's simulation and the questions that can be put to it. The same objects, switched on in the same
/// order, move in exactly the same way, whatever was simulated before them.
class Physics2D {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  /// A collider under the point, or failing that the nearest within `margin`. Queries see objects where they
  /// are now, also between steps.
  static Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = {}, float margin = 0);
  /// The first collider along the ray, one that holds its origin included. Without a direction it is a point.
  static Ref<Collider2D> Raycast(Vec2 origin, Vec2 direction, LayerMask layers = {});
  /// The nearest solid collider that a ray through space meets, each lying flat at its object's z.
  static std::optional<RaycastHit2D> Pierce(const Ray& ray, float maxDistance, LayerMask layers = {});

  static int BodyCount();
  /// How long this run has spent in the solver itself, for benchmarks.
  static std::chrono::nanoseconds SolverTime();

  /// Moves the bodies on by `Time::kFixedStep` and reports what came of it. The frame loop calls this.
  static void Step();
};

}  // namespace zorva
