/*
 * Lays objects out anew when the screen's size differs from the recorded one: one class switches
 * between two children, the other follows the view's bottom edge. Each AdjustPositions records the
 * size, or the next frame would repeat the work.
 */
#include "screens/fitting/orientation.h"

#include "screens/fitting/fitted_shape.h"

namespace zorva {
namespace {

constexpr float kBottomEdgeDistance = 20;

}  // namespace

void AspectRatioSwitcher::OnCreate() {
  landscapeVersion = Object().FindChild("Landscape");
  portraitVersion = Object().FindChild("Portrait");
}

void AspectRatioSwitcher::OnFrame() {
  if (ScreenSizeChanged()) AdjustPositions();
}

void AspectRatioSwitcher::AdjustPositions() {
  const Ref<Camera> own = GetComponent<Camera>();
  FitLandscapeShape(own ? own : Camera::Main());
  // Must come before the two comparisons, which read the recorded width and height.
  RecordScreenSize();
  SetActive(portraitVersion, lastScreenWidth < lastScreenHeight);
  SetActive(landscapeVersion, lastScreenHeight < lastScreenWidth);
}

void WuxStickToBottom::OnFrame() {
  // An orthographic zoom moves the edge although the screen's size stays the same.
  const bool zoomed =
      targetCamera && targetCamera->orthographic && targetCamera->orthographicSize != lastOrthographicSize_;
  if (ScreenSizeChanged() || zoomed) AdjustPositions();
}

void WuxStickToBottom::AdjustPositions() {
  if (!targetCamera) targetCamera = Camera::Main();
  RecordScreenSize();
  lastOrthographicSize_ = targetCamera->orthographicSize;
  Object().SetY(targetCamera->ScreenToWorldPoint({Display::Width(), 0}, kBottomEdgeDistance).y);
}

}  // namespace zorva
