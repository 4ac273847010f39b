/*
 * Implements the bodies and colliders that objects carry. Each keeps its own settings and holds a
 * pointer into the run's Simulation only between OnActivated and OnDeactivated. A changed body
 * setting is passed to Simulation::Configure at once, while a changed collider only marks its
 * shape as stale. Velocities are read from the Box2D body when there is one, and from the start
 * values otherwise.
 */
#include <limits>
#include <numeric>

#include "platform/error.h"
#include "platform/physics2d.h"
#include "platform/physics2d/mass.h"
#include "platform/physics2d/simulation.h"

namespace zorva {
namespace {

using physics2d::FromBox;
using physics2d::Simulation;
using physics2d::ToBox;

constexpr float kLeastMass = 1e-4f;

// Null when the component is off, and also when its Body has no Box2D body at the moment.
b2Body* Simulated(const physics2d::Body* body) { return body ? body->simulated : nullptr; }

Vec2 Middle(const std::vector<Vec2>& corners) {
  return std::accumulate(corners.begin(), corners.end(), Vec2(0)) / float(corners.size());
}

}  // namespace

void Rigidbody2D::SetType(BodyType type) {
  if (std::exchange(type_, type) != type) SettingsChanged();
}

float Rigidbody2D::Mass() const { return physics2d::Weigh(*this, mass_).mass; }

void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(kLeastMass, mass);
  SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  SettingsChanged();
}

void Rigidbody2D::SetDamping(float linear, float angular) {
  // Negative damping would speed the body up, so it is cut to 0.
  linearDamping_ = std::max(0.0f, linear);
  angularDamping_ = std::max(0.0f, angular);
  SettingsChanged();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  SettingsChanged();
}

Vec2 Rigidbody2D::Velocity() const {
  const b2Body* simulated = Simulated(body_);
  return simulated ? FromBox(simulated->GetLinearVelocity()) : startVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  // Kept as well as applied, because a Box2D body may not exist yet.
  startVelocity_ = velocity;
  if (b2Body* simulated = Simulated(body_)) simulated->SetLinearVelocity(ToBox(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  const b2Body* simulated = Simulated(body_);
  return simulated ? glm::degrees(simulated->GetAngularVelocity()) : startAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  startAngularVelocity_ = degreesPerSecond;
  // Box2D counts in radians, the component in degrees.
  if (b2Body* simulated = Simulated(body_)) simulated->SetAngularVelocity(glm::radians(degreesPerSecond));
}

bool Rigidbody2D::IsSleeping() const { return Simulated(body_) && !body_->IsAwake(); }

void Rigidbody2D::OnActivated() { body_ = &RunState<Simulation>().Add(*this); }

void Rigidbody2D::OnDeactivated() {
  // The pointer is cleared before Remove runs, so from here on the getters read the start values,
  // which are then zeroed.
  RunState<Simulation>().Remove(*std::exchange(body_, nullptr));
  startVelocity_ = Vec2(0);
  startAngularVelocity_ = 0;
}

void Rigidbody2D::SettingsChanged() {
  if (body_) Simulation::Configure(*body_);
}

void Collider2D::SetOffset(Vec2 offset) {
  if (std::exchange(offset_, offset) != offset) ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2DPtr material) {
  // Compares pointers, so another material with equal values still makes the shape stale.
  if (std::exchange(material_, material) != material) ShapeChanged();
}

Ref<Rigidbody2D> Collider2D::Body() const { return Object().GetComponentInParent<Rigidbody2D>(); }

Bounds Collider2D::WorldBounds() const {
  const Vec3 center = Object().ToWorld(Vec3(offset_, 0));
  if (figure_.parts.empty()) {
    // A circle stays round under uneven scale and follows the larger axis: radius 0.5 at scale (2,
    // 3) gives a box 3 wide and 3 high.
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {center, Vec3(Vec2(2 * figure_.radius * std::max(scale.x, scale.y)), 0)};
  }

  // The limits start inside out, so that the first corner sets both.
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high = -low;
  for (const std::vector<Vec2>& part : figure_.parts) {
    for (const Vec2 corner : part) {
      // With w = 0 the corner is turned and scaled but not moved; the object's position and the
      // offset are already in `center`.
      const Vec2 fromCenter = Object().LocalToWorld() * glm::vec4(corner, 0, 0);
      low = glm::min(low, fromCenter);
      high = glm::max(high, fromCenter);
    }
  }
  // The corners need not lie evenly around the offset: if they run from x = 0 to 4, the middle
  // moves by 2.
  return {center + Vec3((low + high) / 2.0f, 0), Vec3(high - low, 0)};
}

Vec2 Collider2D::InnerPoint() const {
  // The mean of one convex part's corners lies inside that part, whereas the middle of several
  // parts together could fall in a gap between them.
  const Vec2 middle = figure_.parts.empty() ? Vec2(0) : Middle(figure_.parts.front());
  return Object().ToWorld(Vec3(offset_ + middle, 0));
}

void Collider2D::SetFigure(physics2d::Figure figure) {
  figure_ = std::move(figure);
  ShapeChanged();
}

void Collider2D::OnActivated() { shape_ = &RunState<Simulation>().Add(*this); }

void Collider2D::OnDeactivated() { RunState<Simulation>().Remove(*std::exchange(shape_, nullptr)); }

void Collider2D::ShapeChanged() {
  if (shape_) shape_->isStale = true;
}

BoxCollider2D::BoxCollider2D(Vec2 size) { SetSize(size); }

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  const Vec2 half = size / 2.0f;
  SetFigure({.parts = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}});
}

CircleCollider2D::CircleCollider2D(float radius) { SetFigure({.radius = radius}); }

PolygonCollider2D::PolygonCollider2D(std::vector<Part> parts) {
  // Every part is checked before the figure is set, as Box2D's polygons hold a fixed number of
  // corners.
  for (const Part& part : parts) {
    if (part.size() < 3 || part.size() > b2_maxPolygonVertices) {
      throw EngineError(fmt::format("A part of a polygon collider has {} corners; it needs 3 to {}",
                                    part.size(), b2_maxPolygonVertices));
    }
  }
  SetFigure({.parts = std::move(parts)});
}

}  // namespace zorva
