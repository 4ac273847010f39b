#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <vector>

#include "platform/physics2d.h"

namespace zorva::physics2d {

inline b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }
/// A transform that moves without turning.
inline b2Transform At(Vec2 position) { return {ToBox(position), b2Rot(0)}; }

/// From the space of `part` to that of a body on `whole`, which is `part` or above it. A body's space is
/// moved and turned with its object but not scaled. Only local placements go into this, so it does not change
/// by rounding as the body moves.
Mat4 FrameWithin(const SceneObject& part, const SceneObject& whole);

/// A collider's figure as Box2D's shapes. Parts that are scaled to a sliver are left out.
class Outline {
 public:
  Outline() = default;
  Outline(const Collider2D& collider, const Mat4& frame);

  const std::vector<b2PolygonShape>& Polygons() const { return polygons_; }
  const std::optional<b2CircleShape>& Circle() const { return circle_; }
  size_t PartCount() const { return circle_ ? 1 : polygons_.size(); }
  const b2Shape& Part(size_t index) const;

  bool Contains(b2Vec2 point) const;
  /// 0 inside; infinite for an outline without parts.
  float DistanceTo(b2Vec2 point) const;
  /// How far a ray with a direction of length 1 runs until it is inside.
  std::optional<float> DistanceAlong(b2Vec2 origin, b2Vec2 direction) const;
  bool Overlaps(const b2Transform& pose, const Outline& other, const b2Transform& otherPose) const;
  /// A loose box around the outline at `pose`.
  b2AABB Reach(const b2Transform& pose) const;

 private:
  void AddPolygon(const std::vector<b2Vec2>& corners);
  b2Vec2 AnyPoint() const { return circle_ ? circle_->m_p : polygons_.front().m_centroid; }

  std::vector<b2PolygonShape> polygons_;
  std::optional<b2CircleShape> circle_;
  b2AABB bounds_{{0, 0}, {0, 0}};
};

}  // namespace zorva::physics2d
