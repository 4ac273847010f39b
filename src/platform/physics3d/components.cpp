/*
 * Signs the components in and out of the run's simulation as they are switched on and off, and
 * works out their shapes from the object's current scale on each call. It also looks up the
 * texture shares of a terrain cell.
 */
#include "platform/physics3d.h"
#include "platform/physics3d/simulation.h"

namespace zorva {

using physics3d::Simulation;

void Rigidbody::OnActivated() { RunState<Simulation>().Add(*this); }

void Rigidbody::OnDeactivated() {
  RunState<Simulation>().Remove(*this);
  velocity_ = angularVelocity_ = Vec3(0);
}

Bounds Collider::WorldBounds() const {
  const Form form = ScaledForm();
  const Bounds upright{Vec3(0), 2.0f * form.halfSize};
  const Bounds turned = form.isSphere ? upright : upright.Transformed(glm::mat4_cast(Object().Rotation()));
  return {Object().ToWorld(center), turned.size};
}

void Collider::OnActivated() { RunState<Simulation>().Add(*this); }

void Collider::OnDeactivated() { RunState<Simulation>().Remove(*this); }

Collider::Form BoxCollider::ScaledForm() const { return {glm::abs(size * Object().WorldScale()) / 2.0f}; }

Collider::Form SphereCollider::ScaledForm() const {
  const Vec3 radii = glm::abs(radius * Object().WorldScale());
  // The largest radius wins: 0.5 at scale (1, 3, -4) gives 0.5, 1.5 and 2, so the sphere has
  // radius 2.
  return {.halfSize = Vec3(std::max({radii.x, radii.y, radii.z})), .isSphere = true};
}

int Physics3D::BodyCount() { return RunState<Simulation>().BodyCount(); }

void Physics3D::Step() { RunState<Simulation>().Step(); }

std::vector<float> Terrain::Alphamap(Vec2i cell) const {
  const Vec2i cells = glm::max(alphamapSize, 1);
  const Vec2i inside = glm::clamp(cell, Vec2i(0), cells - 1);
  std::vector<float> shares(size_t(std::max(textureCount, 0)));
  // With 4 cells to a row and 3 textures, cell (1, 2) starts at (2 * 4 + 1) * 3 = 27. Shares
  // beyond the end of the data stay zero.
  const size_t first = (size_t(inside.y) * size_t(cells.x) + size_t(inside.x)) * shares.size();
  for (size_t i = 0; i < shares.size() && first + i < alphamaps.size(); ++i) shares[i] = alphamaps[first + i];
  return shares;
}

}  // namespace zorva
