/*
 * Scales an object to the camera's view. Both fitters measure the object's collider at scale 1 and
 * the view in world units, choose a starting scale that is rather too large, and lower it in small
 * steps until the object fits. One heeds width and height, the other only the width.
 */
#include "screens/fitting/fit_to_screen.h"

#include "foundation/child_component.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "screens/fitting/fitted_shape.h"

namespace zorva {
namespace {

constexpr float kScaleStep = 0.001f;
/// The search for a width that fits starts this much too large.
constexpr float kWidthHeadroom = 0.01f;
// Above 32768 a step of 0.001 is lost in float rounding, and only this cap ends the search.
constexpr int kMostSteps = 10'000'001;

Vec2 ColliderSize(const SceneObject& object) {
  Ref<BoxCollider2D> box = ComponentOfChild<BoxCollider2D>(object, "FitBounds");
  if (!box) box = object.GetComponent<BoxCollider2D>();
  if (box) return box->WorldBounds().size;
  const Ref<Collider> solid = object.GetComponent<Collider>();
  return solid ? Vec2(solid->WorldBounds().size) : Vec2(0);
}

}  // namespace

void FitToScreen::OnCreate() {
  if (theCamera) return;
  theCamera = Camera::Main();
  const Ref<SceneObject> gui = FindObject("GUICamera");
  if (!theCamera->orthographic && gui && gui->GetComponent<Camera>()) theCamera = gui->GetComponent<Camera>();
}

void FitToScreen::OnFrame() {
  if (ScreenSizeChanged()) AdjustPositions();
}

FitToScreen::Sizes FitToScreen::Measure() {
  FitLandscapeShape(theCamera);
  RecordScreenSize();
  // The collider must be measured unscaled, because the search multiplies its size by each scale
  // it tries.
  Object().SetLocalScale(Vec3(1));
  const Vec2 view = theCamera->ScreenToWorldPoint(Display::Size()) - theCamera->ScreenToWorldPoint(Vec2(0));
  return {ColliderSize(Object()), view};
}

void FitToScreen::ShrinkToFit(float scale, Vec2 size, Vec2 room) {
  const auto fits = [&] { return glm::all(glm::lessThan(size * scale, room)); };
  for (int step = 0; step < kMostSteps && scale > kScaleStep && !fits(); ++step) scale -= kScaleStep;
  Object().SetLocalScale({scale, scale, 1});
}

void FitToScreen::AdjustPositions() {
  const auto [own, view] = Measure();
  Log("FitToScreen {} myWidth={} myHeight={} targetWidth={} targetHeight={}", Name(), own.x, own.y, view.x,
      view.y);
  // An object of 2 by 4 in a view of 10 by 10 starts at 5, if the maximum allows, and ends just
  // below 2.5. One without a size gets the maximum.
  const float cover = own.x > 0 && own.y > 0 ? std::max(view.x / own.x, view.y / own.y) : maxScaling;
  ShrinkToFit(std::min(maxScaling, cover), own, view);
}

void FitWidthToScreen::OnFrame() {
  if (Display::Width() != lastScreenWidth) AdjustPositions();
}

void FitWidthToScreen::AdjustPositions() {
  const auto [own, view] = Measure();
  const float scale = own.x > 0 ? std::min(maxScaling, view.x / own.x + kWidthHeadroom) : maxScaling;
  Log("FitWidthToScreen {} myWidth={} myHeight={} targetWidth={} targetHeight={} initial scaling={}", Name(),
      own.x, own.y, view.x, view.y, scale);
  // A height of 0 passes the test in any view that has height, so the width alone decides.
  ShrinkToFit(scale, {own.x, 0}, view);
}

}  // namespace zorva
