#include <cmath>
#include <numbers>

#include "platform/tween.h"

namespace zorva {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a back ease overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;
/// The same for one that has half the way for each end.
constexpr float kHalfWayOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Decay(float t) { return std::exp2(-10 * t); }

/// `in` for the first half, and its mirror image for the second.
template <class In>
float InOut(float t, In in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three bounces, each half as long as the last and a quarter as high.
float OutBounce(float t) {
  constexpr float kLengthInFalls = 2.75f;
  float time = t * kLengthInFalls + 1;
  float halfSpan = 1;
  while (time > 2 * halfSpan && halfSpan > 0.125f) {
    time -= 2 * halfSpan;
    halfSpan /= 2;
  }
  return 1 - time * (2 * halfSpan - time);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return InOut(t, [](float half) { return half * half; });
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::OutExpo:
      return 1 - Decay(t);
    case Ease::OutBack:
      return 1 - InBack(rest, kOvershoot);
    case Ease::InOutBack:
      return InOut(t, [](float half) { return InBack(half, kHalfWayOvershoot); });
    case Ease::OutElastic:
      return 1 - Decay(t) * std::cos(t * 2 * kPi / kElasticPeriod);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float half) { return 1 - OutBounce(1 - half); });
  }
  return t;
}

Vec3 tween::PointOnPath(const std::vector<Vec3>& points, float t) {
  if (points.size() < 2) return points.empty() ? Vec3(0) : points.front();

  const int last = int(points.size()) - 1;
  const float along = Clamp01(t) * float(last);
  const int section = std::min(TruncateToInt(along), last - 1);
  const float u = along - float(section);

  // Beyond its ends the path runs straight on.
  const Vec3 from = points[section];
  const Vec3 to = points[section + 1];
  const Vec3 before = section > 0 ? points[section - 1] : 2.0f * from - to;
  const Vec3 after = section + 1 < last ? points[section + 2] : 2.0f * to - from;

  const Vec3 linear = to - before;
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cubic = 3.0f * (from - to) + after - before;
  return from + ((cubic * u + square) * u + linear) * u / 2.0f;
}

}  // namespace zorva
