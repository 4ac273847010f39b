/*
 * Turns the pointer's state into callbacks on objects with colliders, and finds screen points
 * where a press would reach a given object. Dispatch runs one hit test and compares the result
 * with what PointerState kept from earlier frames; it sends the leave first, then the release,
 * then a press or a drag. HitTest asks the canvases before the cameras. ReachablePoint goes the
 * other way, projecting colliders onto the screen and confirming each candidate through HitTest.
 */
#include "platform/collider_pointer.h"

#include <limits>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

/// A collider whose middle is hidden is searched on a grid of this many points a side.
constexpr int kSearchGrid = 5;

// Kept between frames. The pressed object stays the same when the pointer slides off it, while the
// hovered one follows each hit test.
struct PointerState {
  Ref<SceneObject> pressed;
  Ref<SceneObject> hovered;
  Vec2 position{0};
};

/// Where to look for a collider in the world.
struct Target {
  Vec3 middle;
  Bounds bounds;
};

Ref<SceneObject> SeenBy(const Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  const float range = camera.farClip - camera.nearClip;
  const auto flat = Physics2D::Pierce(ray, range, camera.cullingMask);
  // A 2D hit shortens the 3D search, so a solid that is still found lies no farther away and wins.
  const auto solid = Physics3D::Pierce(ray, flat ? flat->distance : range, camera.cullingMask);
  if (solid) return solid->collider->Object();
  if (flat) return flat->collider->Object();
  return nullptr;
}

void Tell(const Ref<SceneObject>& object, void (Component::*callback)()) {
  // Empty references are passed over, so Dispatch can tell "nothing" without checking.
  if (object) Callbacks::Send(*object, callback);
}

std::vector<Target> TargetsOn(const SceneObject& object) {
  std::vector<Target> targets;
  for (const Ref<Collider2D>& collider : object.GetComponents<Collider2D>()) {
    const Bounds bounds = collider->WorldBounds();
    if (!collider->isTrigger) targets.push_back({Vec3(collider->InnerPoint(), bounds.center.z), bounds});
  }
  for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
    const Bounds bounds = collider->WorldBounds();
    if (!collider->isTrigger) targets.push_back({bounds.center, bounds});
  }
  return targets;
}

Rect ScreenRect() { return {Vec2(0), Display::Size()}; }

/// The screen points worth trying, the likeliest first.
std::vector<Vec2> Candidates(const Target& target, const Camera& camera) {
  // The limits start inside out, so the first corner sets both.
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high = -low;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the index choose the low or high end of each axis: corner 5 is binary 101 and
    // gives (1, 0, 1).
    const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec2 point = camera.WorldToScreenPoint(target.bounds.Min() + side * target.bounds.size);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Rect shown = ScreenRect().Intersection({low, high - low});
  // A box wholly off the screen has no points to try.
  if (shown.size.x <= 0 || shown.size.y <= 0) return {};

  // The middle may itself be off the screen; SurelyReaches turns such a point down.
  std::vector<Vec2> points{camera.WorldToScreenPoint(target.middle)};
  for (int cell = 0; cell < kSearchGrid * kSearchGrid; ++cell) {
    // The middle of each cell: number 7 is column 2, row 1, so its share is (0.5, 0.3).
    const Vec2 share = (Vec2(cell % kSearchGrid, cell / kSearchGrid) + 0.5f) / float(kSearchGrid);
    points.push_back(shown.min + share * shown.size);
  }
  return points;
}

/// With a pixel to spare on every side, so that the point survives rounding.
bool SurelyReaches(Vec2 point, const SceneObject& object) {
  const auto reaches = [&](Vec2 offset) {
    return ScreenRect().Contains(point + offset) && ColliderPointer::HitTest(point + offset).Get() == &object;
  };
  // The point itself goes first, so a miss there spares the four hit tests around it.
  return reaches({0, 0}) && reaches({-1, -1}) && reaches({1, -1}) && reaches({1, 1}) && reaches({-1, 1});
}

}  // namespace

Ref<SceneObject> ColliderPointer::HitTest(Vec2 screenPoint) {
  if (EventSystem::HitTest(screenPoint)) return nullptr;
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // From the back of the list, so the last camera gets the first say and an earlier one counts
  // only where the later ones see nothing.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (const Ref<SceneObject> seen = SeenBy(**camera, screenPoint)) return seen;
  }
  return nullptr;
}

std::optional<Vec2> ColliderPointer::ReachablePoint(const SceneObject& object) {
  for (const Target& target : TargetsOn(object)) {
    for (const Ref<Camera>& camera : Camera::All()) {
      if (!camera->cullingMask.Contains(object.layer)) continue;
      for (const Vec2 point : Candidates(target, *camera)) {
        // The hit test covers the canvases and all cameras, so a point that something else hides
        // from this camera's target is passed over.
        if (SurelyReaches(point, object)) return point;
      }
    }
  }
  return std::nullopt;
}

void ColliderPointer::Dispatch() {
  PointerState& state = RunState<PointerState>();
  const Vec2 position = Input::PointerPosition();
  const bool moved = std::exchange(state.position, position) != position;
  // A resting pointer with nothing pressed skips the hit test, and the hovered object stays as it
  // was.
  if (!moved && !state.pressed && !Input::PointerDown()) return;

  const Ref<SceneObject> under = HitTest(position);
  const Ref<SceneObject> before = std::exchange(state.hovered, under);
  if (before != under) Tell(before, Callbacks::kPointerLeft);

  // Also when the lift itself went unseen, as it does behind an overlay.
  if (Input::PointerDown() || !Input::PointerHeld())
    Tell(std::exchange(state.pressed, {}), Callbacks::kReleased);
  if (Input::PointerDown()) {
    // A press on nothing stores an empty reference, so the frames that follow send no drags, even
    // if the pointer then slides onto an object.
    state.pressed = under;
    Tell(under, Callbacks::kPressed);
  } else {
    // After a lift the pressed object is already cleared above, so a release is not followed by a
    // drag.
    Tell(state.pressed, Callbacks::kDragged);
  }
}

}  // namespace zorva
