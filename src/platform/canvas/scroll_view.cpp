#include "platform/canvas/scroll_view.h"

#include <cmath>

namespace zorva {
namespace {

/// How much of a pull beyond an end the content follows at first.
constexpr float kStretchGive = 0.55f;
// The rates, a second, at which the measured speed follows the finger and a glide nears its end.
constexpr float kSpeedTrackingRate = 15;
constexpr float kGlideRate = 18;
// In canvas units: what counts as there, and as standing still.
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 2;
/// The room kept around a rectangle that is brought into view.
constexpr float kRevealMargin = 32;

/// The part of a pull beyond an end that shows: less and less of it, and never more than the view.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
  return pull * kStretchGive / (glm::abs(pull) * kStretchGive / glm::max(viewSize, Vec2(1)) + 1.0f);
}

/// A rectangle in the units of an object above it. Going through the world instead would fail while a
/// dialog around both is scaled to nothing.
Rect RectWithin(const RectTransform& rect, const SceneObject& ancestor) {
  Rect area = rect.LocalRect();
  for (Ref<SceneObject> at = rect.Object(); at && at.Get() != &ancestor; at = at->Parent()) {
    const Vec2 scale(at->LocalScale());
    area = {Vec2(at->LocalPosition()) + area.min * scale, area.size * scale};
  }
  return area;
}

float Approach(float rate, float deltaTime) { return 1 - std::exp(-rate * deltaTime); }

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = Measure();
  const auto along = [&](int i) { return travel.max[i] > 0 ? travel.offset[i] / travel.max[i] : 0; };
  return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Travel travel = Measure();
  Vec2 distance(0);
  distance[i] = LerpUnclamped(travel.min[i], travel.max[i], position) - travel.offset[i];
  if (std::isfinite(distance[i])) Shift(distance);
  velocity[i] = glideLeft_[i] = 0;
}

bool ScrollView::ScrollBy(Vec2 distance) {
  distance *= FreeAxes();
  if (dragging_ || distance == Vec2(0)) return false;
  const Travel travel = Measure();
  const Vec2 before = glideLeft_;
  glideLeft_ = (travel.Limited(travel.offset + glideLeft_ + distance) - travel.offset) * FreeAxes();
  velocity = Vec2(0);
  return glm::distance(glideLeft_, before) > kRestDistance;
}

void ScrollView::Reveal(const RectTransform& target) {
  const Rect view = View();
  const Rect area = RectWithin(target, Object());
  const Vec2 below = glm::min(area.min - kRevealMargin - view.min, Vec2(0));
  const Vec2 above = glm::max(area.Max() + kRevealMargin - view.Max(), Vec2(0));
  Stop();
  ScrollBy(below + above);
}

void ScrollView::OnDragBegun(const CanvasPointer&) {
  Stop();
  dragging_ = true;
  offsetAtPress_ = lastOffset_ = Measure().offset;
}

void ScrollView::OnDragMoved(const CanvasPointer& pointer) {
  if (!dragging_) return;
  const Vec2 pulled(Object().ToLocal(Vec3(pointer.position, 0)) -
                    Object().ToLocal(Vec3(pointer.pressPosition, 0)));
  const Travel travel = Measure();
  const Vec2 wanted = offsetAtPress_ - pulled;
  const Vec2 allowed = travel.Limited(wanted);
  Shift((allowed + Stretched(wanted - allowed, View().size) - travel.offset) * FreeAxes());
}

void ScrollView::OnDragEnded(const CanvasPointer&) { dragging_ = false; }

void ScrollView::OnLateFrame() {
  // Real time, because lists also scroll while the game is paused.
  const float deltaTime = Time::RealDelta();
  if (!content || deltaTime <= 0) return;
  if (dragging_) {
    TrackSpeed(deltaTime);
  } else if (glideLeft_ != Vec2(0)) {
    Glide(deltaTime);
  } else {
    Coast(deltaTime);
  }
}

void ScrollView::OnDeactivated() {
  dragging_ = false;
  Stop();
}

Rect ScrollView::View() const {
  const auto* rect = Object().As<RectTransform>();
  return rect ? rect->LocalRect() : Rect{};
}

ScrollView::Travel ScrollView::Measure() const {
  if (!content) return {};
  const Rect view = View();
  const Rect area = RectWithin(*content, Object());
  const Vec2 excess = area.size - view.size;
  // Content that fits has one place, which its pivot chooses.
  const Vec2 min = glm::min(excess, Vec2(0)) * content->Pivot();
  return {view.min - area.min, min, min + glm::max(excess, Vec2(0))};
}

void ScrollView::Shift(Vec2 distance) {
  if (content && distance != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() - distance);
}

void ScrollView::Stop() { velocity = glideLeft_ = Vec2(0); }

void ScrollView::TrackSpeed(float deltaTime) {
  const Vec2 offset = Measure().offset;
  velocity = Lerp(velocity, (lastOffset_ - offset) / deltaTime, Approach(kSpeedTrackingRate, deltaTime));
  lastOffset_ = offset;
}

void ScrollView::Glide(float deltaTime) {
  const bool arrives = glm::length(glideLeft_) < kRestDistance;
  const Vec2 step = arrives ? glideLeft_ : glideLeft_ * Approach(kGlideRate, deltaTime);
  Shift(step);
  glideLeft_ -= step;
}

void ScrollView::Coast(float deltaTime) {
  const Travel travel = Measure();
  const Vec2 beyond = travel.Limited(travel.offset) - travel.offset;
  Vec2 moved(0);
  for (int i = 0; i < 2; ++i) {
    if (FreeAxes()[i] == 0) {
      velocity[i] = 0;
    } else if (std::abs(beyond[i]) > kRestDistance) {
      moved[i] = SmoothDamp(0, -beyond[i], velocity[i], elasticity, deltaTime);
    } else {
      velocity[i] *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
      if (std::abs(velocity[i]) < kRestSpeed) velocity[i] = 0;
      moved[i] = velocity[i] * deltaTime - beyond[i];
    }
  }
  Shift(-moved);
}

}  // namespace zorva
