/*
 * Works out rectangles, boxes, ray hits on planes, rotations, and careful stepping and rounding of
 * numbers. The functions keep no state: a smoothed motion leaves its velocity with the caller, who
 * hands it back at the next step. ToEuler undoes FromEuler and relies on Repeat to bring its
 * angles into one turn.
 */
#include "platform/geometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorva {
namespace {

constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();

// A critically damped spring that stays stable over long frames, as the decay outgrows the drift.
// With no time passed, the velocity is left alone. If the offset from the target changes
// direction, the value has shot past, so it stops exactly on the target.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // A polynomial in place of exp(-x), which need not give the same bits on every machine.
  const float x = stiffness * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const T offset = current - target;
  const T drift = (velocity + offset * stiffness) * deltaTime;
  const T newOffset = (offset + drift) * decay;
  const bool overshoots = glm::dot(offset, newOffset) < 0;
  velocity = overshoots ? T(0) : (velocity - drift * stiffness) * decay;
  return overshoots ? target : target + newOffset;
}

}  // namespace

// Half-open: the lower edges are inside and the upper ones are not, so a point on a shared edge
// belongs to one neighbour.
bool Rect::Contains(Vec2 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThan(point, Max()));
}

bool Rect::Overlaps(const Rect& other) const {
  return glm::all(glm::lessThan(min, other.Max())) && glm::all(glm::lessThan(other.min, Max()));
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 corner = glm::max(min, other.min);
  // Disjoint rectangles give a negative extent, such as 2 - 5 = -3, which becomes 0.
  return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds moved{Vec3(matrix * glm::vec4(center, 1))};
  // Absolute values make this the upright box around the turned one: 2 by 4, turned a quarter
  // about z, becomes 4 by 2.
  for (int axis = 0; axis < 3; ++axis) moved.size += glm::abs(Vec3(matrix[axis]) * size[axis]);
  return moved;
}

std::optional<Vec3> Plane::Hit(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  // Nearly parallel counts as a miss and keeps the division below from exploding.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  return distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost turn applies first: z, then x, then y. ToEuler depends on this order.
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosX = std::hypot(m[0][1], m[1][1]);
  // x comes out between -90 and 90, so (100, 0, 0) returns as (80, 180, 180), which is the same
  // rotation.
  Vec3 angles(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  if (cosX < 1e-4f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
  angles = glm::degrees(angles);
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `forward`, so another axis that can't be parallel stands in.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -kForward * z.y, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
  if (a == b) return 0;
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter way,
  // at most 180 degrees.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself; that and NaN become 0.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target
                                               : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return glm::distance(current, target) <= maxStep ? target
                                                   : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

int TruncateToInt(double value) {
  // Clamped before the cast, because casting a double outside int's range is undefined.
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, kMinInt, kMaxInt));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int SaturatingAdd(int a, int b) { return int(std::clamp<int64_t>(int64_t(a) + b, kMinInt, kMaxInt)); }

}  // namespace zorva
