/*
 * Builds a collider's Box2D shapes and answers geometric questions about them without needing a
 * b2World. The constructor takes the figure through `frame` once, so the parts and the box around
 * them lie in that frame's space. The queries go through PartCount and Part, which hide whether
 * the outline is one circle or a list of polygons. Points and rays are given in the same space,
 * while Overlaps and Reach first place the outline by a pose.
 */
#include "platform/physics2d/outline.h"

#include <box2d/b2_distance.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace zorva::physics2d {
namespace {

/// Box2D aborts on a polygon whose corners it cannot tell apart.
bool HasSubstance(const std::vector<b2Vec2>& corners) {
  float doubleArea = 0;
  float perimeter = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 next = corners[(i + 1) % corners.size()];
    doubleArea += b2Cross(corners[i] - corners[0], next - corners[0]);
    perimeter += b2Distance(corners[i], next);
  }
  // Double area against perimeter measures thickness. A sliver 1 long and 0.001 wide has 0.002
  // against 2.002 * 0.005, about 0.01, and is refused. The absolute value accepts either winding,
  // as a mirroring scale reverses it.
  return std::isfinite(doubleArea) && std::abs(doubleArea) > perimeter * b2_linearSlop;
}

}  // namespace

Mat4 FrameWithin(const SceneObject& part, const SceneObject& whole) {
  // Box2D's transforms carry no scale, so the scale of `whole` goes into the corners: a child at
  // (1, 0) under a whole scaled by 2 lands at (2, 0).
  if (&part == &whole) return glm::scale(Mat4(1), whole.WorldScale());
  const Mat4 moved = glm::translate(FrameWithin(*part.Parent(), whole), part.LocalPosition());
  return glm::scale(moved * glm::mat4_cast(part.LocalRotation()), part.LocalScale());
}

Outline::Outline(const Collider2D& collider, const Mat4& frame) {
  const auto place = [&](Vec2 point) { return ToBox(frame * glm::vec4(point + collider.Offset(), 0, 1)); };
  const Figure& figure = collider.LocalFigure();

  // The first two columns are the scaled x and y axes. A Box2D circle cannot be an ellipse, so the
  // longer axis sets its radius.
  const float radius = figure.radius * std::max(glm::length(Vec2(frame[0])), glm::length(Vec2(frame[1])));
  if (radius > b2_linearSlop) {
    circle_.emplace();
    circle_->m_p = place(Vec2(0));
    circle_->m_radius = radius;
  }
  for (const std::vector<Vec2>& part : figure.parts) {
    std::vector<b2Vec2> corners(part.size());
    std::ranges::transform(part, corners.begin(), place);
    AddPolygon(corners);
  }

  for (size_t i = 0; i < PartCount(); ++i) {
    b2AABB box;
    Part(i).ComputeAABB(&box, At(Vec2(0)), 0);
    // The first box replaces the initial one at the origin, which would otherwise stretch the
    // bounds to (0, 0).
    bounds_.Combine(box, i == 0 ? box : bounds_);
  }
}

void Outline::AddPolygon(const std::vector<b2Vec2>& corners) {
  if (HasSubstance(corners)) polygons_.emplace_back().Set(corners.data(), int(corners.size()));
}

const b2Shape& Outline::Part(size_t index) const {
  if (circle_) return *circle_;
  return polygons_[index];
}

bool Outline::Contains(b2Vec2 point) const {
  const b2Transform unmoved = At(Vec2(0));
  for (size_t i = 0; i < PartCount(); ++i) {
    if (Part(i).TestPoint(unmoved, point)) return true;
  }
  return false;
}

float Outline::DistanceTo(b2Vec2 point) const {
  if (circle_) return std::max(0.0f, b2Distance(point, circle_->m_p) - circle_->m_radius);
  if (Contains(point)) return 0;

  float nearest = std::numeric_limits<float>::infinity();
  for (const b2PolygonShape& polygon : polygons_) {
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 start = polygon.m_vertices[i];
      const b2Vec2 edge = polygon.m_vertices[(i + 1) % polygon.m_count] - start;
      // Cuts the projection to the edge's ends. For an edge from (0, 0) to (4, 0) and the point
      // (5, 3), 20 / 16 becomes 1, and the distance is measured from (4, 0): about 3.16.
      const float share = Clamp01(b2Dot(point - start, edge) / edge.LengthSquared());
      nearest = std::min(nearest, b2Distance(point, start + share * edge));
    }
  }
  return nearest;
}

std::optional<float> Outline::DistanceAlong(b2Vec2 origin, b2Vec2 direction) const {
  // Box2D's ray cast reports no hit from inside a shape, so this case is settled first.
  if (Contains(origin)) return 0;

  // The distance to the middle of the bounds plus their half diagonal reaches past every part. As
  // the ray's two points are 1 apart, a hit's fraction is a distance.
  const float beyond = b2Distance(origin, bounds_.GetCenter()) + bounds_.GetExtents().Length();
  const b2RayCastInput ray{origin, origin + direction, beyond};
  std::optional<float> nearest;
  for (size_t i = 0; i < PartCount(); ++i) {
    b2RayCastOutput hit;
    if (!Part(i).RayCast(&hit, ray, At(Vec2(0)), 0)) continue;
    nearest = std::min(hit.fraction, nearest.value_or(hit.fraction));
  }
  return nearest;
}

bool Outline::Overlaps(const b2Transform& pose, const Outline& other, const b2Transform& otherPose) const {
  // Part(0) and AnyPoint below need at least one part on each side.
  if (PartCount() == 0 || other.PartCount() == 0) return false;
  if (!b2TestOverlap(Reach(pose), other.Reach(otherPose))) return false;
  // Most of what a large zone holds is well inside it, and one point settles that.
  if (Part(0).TestPoint(pose, b2Mul(otherPose, other.AnyPoint()))) return true;

  for (size_t i = 0; i < PartCount(); ++i) {
    for (size_t j = 0; j < other.PartCount(); ++j) {
      if (b2TestOverlap(&Part(i), 0, &other.Part(j), 0, pose, otherPose)) return true;
    }
  }
  return false;
}

b2AABB Outline::Reach(const b2Transform& pose) const {
  const b2Vec2 center = b2Mul(pose, bounds_.GetCenter());
  const b2Vec2 half = bounds_.GetExtents();
  const float cosine = std::abs(pose.q.c);
  const float sine = std::abs(pose.q.s);
  // Half extents of 2 by 1 turned by 90 degrees become 1 by 2; at angles between, the box is
  // larger than the outline needs.
  const b2Vec2 turned(cosine * half.x + sine * half.y, sine * half.x + cosine * half.y);
  return {center - turned, center + turned};
}

}  // namespace zorva::physics2d
