/*
 * Keeps outermost canvases as large as the screen and puts canvases in their drawing order. Fit
 * gives an outermost canvas the size screen / scale together with that scale, so that it ends up
 * covering the screen's pixels. It runs when a canvas is attached, activated, reparented or drawn,
 * and when all layouts are forced. An inner canvas takes its scale and camera from the outermost
 * one.
 */
#include "platform/canvas/canvas.h"

#include <cmath>
#include <tuple>

#include "platform/device.h"

namespace zorva {
namespace {

/// Groups that fit their content settle one level of nesting a pass. The limit stops components that answer
/// every resize with another.
constexpr int kMaxLayoutPasses = 8;

struct ActiveCanvases {
  std::vector<Canvas*> canvases;
};

// Compared from left to right. False sorts before true, so canvases with a camera lie behind those
// without one.
auto DrawingRank(const Canvas* canvas) {
  const Camera* camera = canvas->SortedWith();
  return std::tuple(camera == nullptr, camera ? camera->depth : 0, canvas->sortingLayer,
                    canvas->sortingOrder);
}

}  // namespace

float Canvas::ScaleFactor() const {
  if (const Ref<Canvas> outer = Outer()) return outer->ScaleFactor();
  return scaler_ && scaler_->IsEnabled() ? scaler_->ScaleFor(Display::Size()) : 1;
}

void Canvas::ForceUpdateAll() {
  FitAll();
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    LayoutGroup::ArrangeAll();
    // No resize means that the groups have settled, so another pass would change nothing.
    if (!RectTransform::ReportResizes()) break;
  }
}

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Canvas*> canvases = RunState<ActiveCanvases>().canvases;
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsSortedAlone(); });
  std::ranges::stable_sort(canvases, {}, DrawingRank);
  // The stable sort keeps equals in the order of activation, so after reversing, the one activated
  // last is in front.
  std::ranges::reverse(canvases);
  return canvases;
}

const Camera* Canvas::SortedWith() const {
  const Ref<Canvas> outer = Outer();
  return outer ? outer->SortedWith() : worldCamera.Get();
}

void Canvas::OnAttached() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = Object().Add<RectTransform>().Stretch();
  rect_->canvas_ = this;
  // The scaler looks for the canvas in the same way, so either may be attached first.
  scaler_ = GetComponent<CanvasScaler>();
  Fit();
}

void Canvas::OnActivated() {
  DrawRoot::OnActivated();
  RunState<ActiveCanvases>().canvases.push_back(this);
  Fit();
}

void Canvas::OnDeactivated() {
  DrawRoot::OnDeactivated();
  std::erase(RunState<ActiveCanvases>().canvases, this);
}

Ref<Canvas> Canvas::Outer() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Fit() {
  if (!rect_) return;
  RectTransform& rect = *rect_;
  SceneObject& object = Object();

  if (Outer()) {
    // Only a canvas that was outermost before has a driven size to give up.
    if (!rect.drivenSize_) return;
    rect.drivenSize_.reset();
    object.SetLocalScale(Vec3(1));
    rect.Apply();
    return;
  }

  const Vec2 screen = Display::Size();
  const float scale = ScaleFactor();
  if (rect.drivenSize_ != screen / scale) {
    rect.anchoredPosition_ = rect.CurrentOffset();
    rect.drivenSize_ = screen / scale;
    rect.Apply();
  }
  if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(Vec3(scale));
  const Vec3 position(screen * rect.pivot_, 0);
  if (object.Position() != position) object.SetPosition(position);
}

void Canvas::FitAll() {
  for (Canvas* canvas : RunState<ActiveCanvases>().canvases) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / glm::max(referenceResolution, Vec2(1));
  const float match = Clamp01(matchWidthOrHeight);
  const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  // The smaller ratio is the limit. With a reference of 1080 x 1920 on a screen of 1080 x 2400 the
  // ratios are 1 and 1.25; following the height gives 1.25, which would cut off the sides, so the
  // result is 1.
  return keepsReferenceInView ? std::min({scale, ratio.x, ratio.y}) : scale;
}

void CanvasScaler::OnAttached() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
    canvas->scaler_ = this;
    canvas->Fit();
  }
}

}  // namespace zorva
