#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

// The world has x to the right, y up and z away from an unturned camera. Angles are in degrees. Screen
// points are pixels from the bottom-left corner.

namespace zorva {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle, from its lower-left corner.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, size}; }
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size / 2.0f; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  /// What the two share; of zero size when that is nothing.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
  Vec3 center{0};
  Vec3 size{0};

  Vec3 Min() const { return center - size / 2.0f; }
  Vec3 Max() const { return center + size / 2.0f; }
  /// The bounds of this box after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kForward;
  Vec3 point{0};

  /// Where the ray meets the plane; nothing when it runs beside it or away from it.
  std::optional<Vec3> Hit(const Ray& ray) const;
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat TurnAboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), kForward); }
/// The rotation that points `kForward` along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);

/// A vector of length 1, or the zero vector for one too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// `value` wrapped into [0, length); 0 for a length that is not positive.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The whole part, held inside an int's range; 0 for a value that is no number.
int TruncateToInt(double value);
/// The nearest int, halves to the even one, held in range in the same way.
int RoundToInt(double value);
/// A sum that stops at an int's limits.
int SaturatingAdd(int a, int b);

}  // namespace zorva
