// The helpers of `Util` that work on canvases, renderers and bodies.

#include "foundation/util.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"

namespace zorva {
namespace {

constexpr int kDragThresholdPixels = 25;
constexpr float kDragThresholdDpi = 160;

// The search for a scale that fits starts a little too large and shrinks in small steps.
constexpr double kFitHeadroom = 0.01;
constexpr double kFitStep = 0.001;
constexpr int kMaxFitSteps = 10'000'000;

// A 2D collider wins over a 3D one. Zero tells `FitIntoBoxCollider` that there is nothing to
// measure.
Vec2 ColliderSize(const SceneObject& object) {
  if (const auto collider = object.GetComponent<Collider2D>()) return collider->WorldBounds().size;
  if (const auto collider = object.GetComponent<Collider>()) return collider->WorldBounds().size;
  return Vec2(0);
}

}  // namespace

void Util::AdjustPixelDragThreshold() {
  // At 320 dpi the threshold is 50 pixels. At 120 dpi it would be 18, so the minimum of 25
  // applies.
  const int scaled = TruncateToInt(Display::Dpi() * kDragThresholdPixels / kDragThresholdDpi);
  EventSystem::SetDragThreshold(std::max(kDragThresholdPixels, scaled));
}

void Util::DisableAllRenderers(SceneObject& object) {
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    renderer->SetEnabled(false);
  }
}

void Util::FitIntoBoxCollider(SceneObject& object, const BoxCollider2D& box, float fraction) {
  // The collider must be measured at scale 1, or an earlier scale would distort the result.
  object.SetLocalScale(Vec3(1));
  const Vec2 size = ColliderSize(object);
  if (size.x <= 0) return;

  const Vec2 room = Vec2(box.WorldBounds().size) * fraction;
  // The width sets the start and the height can only shrink it further. An object 2 wide and 1
  // high in a room of 1 by 1 starts at 0.51 and ends just under 0.5.
  double scale = room.x / size.x + kFitHeadroom;
  const auto fits = [&] { return size.x * scale < room.x && size.y * scale < room.y; };
  for (int step = 0; step < kMaxFitSteps && !fits(); ++step) scale -= kFitStep;
  object.SetLocalScale(Vec3(float(scale)));
}

void Util::ResetPhysic(SceneObject& o) {
  const auto body = o.GetComponent<Rigidbody>();
  if (!body || body->isKinematic) return;
  // Linear and angular motion are separate; clearing only one would leave the body spinning or
  // drifting.
  body->SetVelocity(Vec3(0));
  body->SetAngularVelocity(Vec3(0));
}

}  // namespace zorva
