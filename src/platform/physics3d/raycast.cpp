// Rays are cast against the colliders themselves, so a screen of buttons needs no Bullet world.

#include <limits>

#include "platform/physics3d.h"
#include "platform/physics3d/simulation.h"

namespace zorva {
namespace {

// The shapes lie about the origin. A distance is negative when the ray starts inside or beyond the shape.

std::optional<float> DistanceToSphere(const Ray& ray, float radius) {
  // The direction must have unit length: only then is this the distance along the ray to the point
  // nearest the centre. From (3, 0, -10) along +z with radius 5, closest is 10, miss is 3 and half
  // the chord is 4, so the result is 6.
  const float closest = -glm::dot(ray.origin, ray.direction);
  const float miss = glm::length(ray.At(closest));
  if (miss >= radius) return std::nullopt;
  return closest - std::sqrt(radius * radius - miss * miss);
}

// Cuts the ray with the pair of planes of each axis and keeps the overlap of the three spans. An
// origin of -4 and a direction of 0.8 against a half size of 1 give middle 5 and reach 1.25, so
// that axis spans 3.75 to 6.25.
std::optional<float> DistanceToBox(const Ray& ray, Vec3 halfSize) {
  float enters = -std::numeric_limits<float>::infinity();
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these planes never crosses them, and dividing by zero must be avoided: it
    // either misses outright or the axis sets no limit.
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) >= halfSize[axis]) return std::nullopt;
      continue;
    }
    const float middle = -ray.origin[axis] / ray.direction[axis];
    const float reach = halfSize[axis] / std::abs(ray.direction[axis]);
    enters = std::max(enters, middle - reach);
    leaves = std::min(leaves, middle + reach);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> DistanceTo(const Collider& collider, const Ray& ray) {
  const Quat back = glm::conjugate(collider.Object().Rotation());
  // Turning the ray into the collider's frame keeps its length, so the distance found there also
  // holds for the world ray.
  const Ray local{back * (ray.origin - collider.Object().ToWorld(collider.center)), back * ray.direction};
  const Collider::Form form = collider.ScaledForm();
  return form.isSphere ? DistanceToSphere(local, form.halfSize.x) : DistanceToBox(local, form.halfSize);
}

enum class Zones { Meet, Skip };

std::optional<RaycastHit> Cast(Ray ray, float maxDistance, LayerMask layers, Zones zones) {
  // Makes distances come out in world units, comparable with maxDistance.
  ray.direction = Normalized(ray.direction);
  std::optional<RaycastHit> nearest;
  for (const auto& [collider, serial] : RunState<physics3d::Simulation>().Colliders()) {
    if (!layers.Contains(collider->Object().layer) || (collider->isTrigger && zones == Zones::Skip)) continue;
    const std::optional<float> distance = DistanceTo(*collider, ray);
    // A negative distance drops colliders that contain the start, so a ray never hits what it
    // begins in.
    if (!distance || *distance < 0 || *distance > maxDistance) continue;
    // On a tie the collider that was added first stays.
    if (!nearest || *distance < nearest->distance) nearest = {collider, ray.At(*distance), *distance};
  }
  return nearest;
}

}  // namespace

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return Cast(ray, maxDistance, layers, Zones::Meet);
}

std::optional<RaycastHit> Physics3D::Pierce(const Ray& ray, float maxDistance, LayerMask layers) {
  return Cast(ray, maxDistance, layers, Zones::Skip);
}

}  // namespace zorva
