#include "platform/physics2d/mass.h"

#include <numbers>

#include "platform/physics2d/outline.h"

namespace zorva::physics2d {
namespace {

using Point = glm::dvec2;
/// Convex, its corners anticlockwise.
using Polygon = std::vector<Point>;

/// Areas are rounded to this, so that one which is whole on paper does not come out a hair above.
constexpr double kAreaGrain = 1e-5;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// The part of `polygon` on the left of the line from `from` to `to`.
Polygon LeftOf(const Polygon& polygon, Point from, Point to) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point corner = polygon[i];
    const Point next = polygon[(i + 1) % polygon.size()];
    const double side = Cross(to - from, corner - from);
    const double nextSide = Cross(to - from, next - from);
    if (side >= 0) kept.push_back(corner);
    if (side * nextSide < 0) kept.push_back(corner + (next - corner) * (side / (side - nextSide)));
  }
  return kept.size() >= 3 ? kept : Polygon();
}

/// What is left of the polygons when `cutter` is taken away, again in convex pieces.
std::vector<Polygon> Without(std::vector<Polygon> polygons, const Polygon& cutter) {
  std::vector<Polygon> left;
  for (Polygon& rest : polygons) {
    for (size_t i = 0; i < cutter.size() && !rest.empty(); ++i) {
      const Point from = cutter[i];
      const Point to = cutter[(i + 1) % cutter.size()];
      if (Polygon outside = LeftOf(rest, to, from); !outside.empty()) left.push_back(std::move(outside));
      rest = LeftOf(rest, from, to);
    }
  }
  return left;
}

/// The area of a growing region and its moments about the origin.
class Region {
 public:
  double area = 0;
  Point firstMoment{0};
  double secondMoment = 0;

  void Add(const b2PolygonShape& shape) {
    Polygon polygon;
    for (int i = 0; i < shape.m_count; ++i) polygon.emplace_back(FromBox(shape.m_vertices[i]));

    std::vector<Polygon> fresh{polygon};
    for (const Polygon& earlier : covered_) fresh = Without(std::move(fresh), earlier);
    for (const Polygon& piece : fresh) Measure(piece);
    covered_.push_back(std::move(polygon));
  }

  void Add(const b2CircleShape& circle) {
    const Point center = FromBox(circle.m_p);
    const double radiusSquared = double(circle.m_radius) * circle.m_radius;
    const double disc = std::numbers::pi * radiusSquared;
    area += disc;
    firstMoment += disc * center;
    secondMoment += disc * (radiusSquared / 2 + glm::dot(center, center));
  }

 private:
  /// Sums the triangles between the origin and each edge, whose signs cancel outside the polygon.
  void Measure(const Polygon& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i];
      const Point b = polygon[(i + 1) % polygon.size()];
      const double triangle = Cross(a, b) / 2;
      area += triangle;
      firstMoment += triangle * (a + b) / 3.0;
      secondMoment += triangle * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
    }
  }

  std::vector<Polygon> covered_;
};

}  // namespace

b2MassData Weigh(const Rigidbody2D& body, std::optional<float> mass) {
  Region region;
  for (const Ref<Collider2D>& collider : body.Object().GetComponentsInChildren<Collider2D>()) {
    if (collider->isTrigger || !collider->IsEnabled() || collider->Body().Get() != &body) continue;
    const Outline outline(*collider, FrameWithin(collider->Object(), body.Object()));
    for (const b2PolygonShape& polygon : outline.Polygons()) region.Add(polygon);
    if (outline.Circle()) region.Add(*outline.Circle());
  }
  if (region.area < kAreaGrain) return {mass.value_or(1), {0, 0}, 0};

  const float weight = mass.value_or(float(std::round(region.area / kAreaGrain) * kAreaGrain));
  return {weight, ToBox(region.firstMoment / region.area), float(region.secondMoment / region.area * weight)};
}

}  // namespace zorva::physics2d
