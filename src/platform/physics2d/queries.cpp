// Queries read the colliders' objects, not Box2D's world, which is up to a step behind them and must not be
// disturbed by being asked.

#include "platform/physics2d.h"
#include "platform/physics2d/simulation.h"

namespace zorva {
namespace {

using physics2d::Outline;
using physics2d::Simulation;
using physics2d::ToBox;

/// The collider's outline as it lies in the world, measured from `origin`.
Outline OutlineFrom(Vec2 origin, const Collider2D& collider) {
  // Moving the point in question to the origin keeps the numbers small far out in the world, where
  // floats are coarse. Callers therefore ask the outline about {0, 0}.
  Mat4 frame = collider.Object().LocalToWorld();
  frame[3] -= glm::vec4(origin, 0, 0);
  return {collider, frame};
}

bool IsNear(const Collider2D& collider, Vec2 point, float margin) {
  const Bounds bounds = collider.WorldBounds();
  // How far the point lies outside the box on each axis, negative inside. For a box 2 wide around
  // 0, x = 3 gives 2. This is a cheap test before an outline is built.
  const Vec2 gap = glm::abs(point - Vec2(bounds.center)) - Vec2(bounds.size) / 2.0f;
  return gap.x <= margin && gap.y <= margin;
}

/// The collider for which `measure` gives the least distance. Ties go to the one in front, then to the older.
template <class Measure>
std::optional<RaycastHit2D> Nearest(LayerMask layers, Measure measure) {
  std::optional<RaycastHit2D> best;
  float bestDepth = 0;
  for (const auto& shape : RunState<Simulation>().AllShapes()) {
    if (!layers.Contains(shape->object->layer)) continue;
    const std::optional<float> distance = measure(*shape);
    if (!distance) continue;
    const float depth = shape->object->Position().z;
    // Distance is compared first, then z, so the smaller z counts as in front. On a full tie >=
    // keeps the shape found first, which makes the order of AllShapes matter.
    if (best && std::pair(*distance, depth) >= std::pair(best->distance, bestDepth)) continue;
    best = {shape->party.collider, *distance};
    bestDepth = depth;
  }
  return best;
}

}  // namespace

bool Collider2D::Contains(Vec2 point) const {
  return IsNear(*this, point, 0) && OutlineFrom(point, *this).Contains({0, 0});
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask layers, float margin) {
  const auto hit = Nearest(layers, [&](const physics2d::Shape& shape) -> std::optional<float> {
    const Collider2D& collider = *shape.party.collider;
    if (!IsNear(collider, point, margin)) return std::nullopt;
    const float distance = OutlineFrom(point, collider).DistanceTo({0, 0});
    // The box test lets too much through at corners: with a margin of 1, gaps of 0.9 on both axes
    // pass it, yet the distance is about 1.27.
    return distance <= margin ? std::optional(distance) : std::nullopt;
  });
  return hit ? hit->collider : nullptr;
}

Ref<Collider2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, LayerMask layers) {
  // DistanceAlong needs a direction of length 1, or distances would come out in other units.
  const Vec2 heading = Normalized(direction);
  if (heading == Vec2(0)) return OverlapPoint(origin, layers);
  const auto hit = Nearest(layers, [&](const physics2d::Shape& shape) {
    return OutlineFrom(origin, *shape.party.collider).DistanceAlong({0, 0}, ToBox(heading));
  });
  return hit ? hit->collider : nullptr;
}

std::optional<RaycastHit2D> Physics2D::Pierce(const Ray& ray, float maxDistance, LayerMask layers) {
  // A ray that keeps its z does not cross the flat colliders' planes, and the division below would
  // be by zero.
  if (ray.direction.z == 0) return std::nullopt;
  return Nearest(layers, [&](const physics2d::Shape& shape) -> std::optional<float> {
    // Where the ray crosses the object's plane: from z = -10 with a direction z of 0.5, a plane at
    // 0 is met at 20. A negative result lies behind the origin.
    const float distance = (shape.object->Position().z - ray.origin.z) / ray.direction.z;
    if (shape.isZone || distance < 0 || distance > maxDistance) return std::nullopt;
    return shape.party.collider->Contains(ray.At(distance)) ? std::optional(distance) : std::nullopt;
  });
}

int Physics2D::BodyCount() { return RunState<Simulation>().BodyCount(); }

std::chrono::nanoseconds Physics2D::SolverTime() { return RunState<Simulation>().SolverTime(); }

void Physics2D::Step() { RunState<Simulation>().Step(); }

}  // namespace zorva
