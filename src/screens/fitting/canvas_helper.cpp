/*
 * Keeps canvases fitted to the screen through a shared list of helpers. Each enabled helper joins
 * the list on creation, picks up the shared camera and later anchors its safe area. From then on
 * the front helper alone compares the screen with the last recorded state, and a change either
 * refits the safe areas or raises an event.
 */
#include "screens/fitting/canvas_helper.h"

#include "foundation/child_component.h"

namespace zorva {

void CanvasHelper::OnCreate() {
  if (!isEnabled) return;
  // A disabled helper returns before this, so the shared calls never reach it.
  helpers.emplace_back(this);
  canvas = GetComponent<Canvas>();
  scaler = GetComponent<CanvasScaler>();
  UpdateReferenceResolution();
  UpdateCanvasCamera();
  safeAreaTransform = ComponentOfChild<RectTransform>(Object(), "SafeArea");
  // The first helper records the screen as it is now; later ones must not overwrite that, or a
  // change not yet noticed would be lost.
  if (!std::exchange(screenChangeVarsInitialized, true)) {
    lastOrientation = Display::CurrentOrientation();
    lastResolution = Display::Size();
    lastSafeArea = Display::SafeArea().size;
  }
}

void CanvasHelper::OnStart() {
  if (isEnabled) ApplySafeArea();
}

void CanvasHelper::OnFrame() {
  // One watcher is enough, since the events are shared. When the front helper is destroyed it
  // leaves the list, and the next one takes over.
  if (!isEnabled || helpers.empty() || helpers.front() != this) return;
  if (Device::IsMobile()) {
    if (Display::CurrentOrientation() != lastOrientation) OrientationChanged();
    if (Display::SafeArea().size != lastSafeArea) SafeAreaChanged();
  } else if (Display::Size() != lastResolution) {
    ResolutionChanged();
  }
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const Rect safeArea = Display::SafeArea();
  const Vec2 screen = Display::Size();
  // Anchors are fractions of the screen: a safe area that starts 96 pixels up a screen 1920 high
  // gets a lower anchor of 0.05.
  safeAreaTransform->SetAnchors(safeArea.min / screen, safeArea.Max() / screen);
}

void CanvasHelper::UpdateReferenceResolution() {
  if (isEnabled && scaler) scaler->referenceResolution = wantedReferenceResolution;
}

void CanvasHelper::UpdateCanvasCamera() {
  // A canvas that already has a camera keeps it.
  if (isEnabled && canvas && !canvas->worldCamera) canvas->worldCamera = wantedCanvasCamera;
}

void CanvasHelper::SetAllReferenceResolutions(Vec2 resolution) {
  if (!isEnabled || std::exchange(wantedReferenceResolution, resolution) == resolution) return;
  for (const Ref<CanvasHelper>& helper : helpers) helper->UpdateReferenceResolution();
}

void CanvasHelper::SetAllCanvasCamera(const Ref<Camera>& camera) {
  if (std::exchange(wantedCanvasCamera, camera) == camera) return;
  for (const Ref<CanvasHelper>& helper : helpers) helper->UpdateCanvasCamera();
}

Vec2 CanvasHelper::CanvasSize() {
  return helpers.empty() ? Vec2(0) : helpers.front()->GetComponent<RectTransform>()->Size();
}

Vec2 CanvasHelper::SafeAreaSize() {
  for (const Ref<CanvasHelper>& helper : helpers) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
  }
  return CanvasSize();
}

void CanvasHelper::OrientationChanged() {
  lastOrientation = Display::CurrentOrientation();
  lastResolution = Display::Size();
  isLandscape = lastOrientation != Orientation::Portrait;
  onOrientationChange();
}

void CanvasHelper::SafeAreaChanged() {
  lastSafeArea = Display::SafeArea().size;
  for (const Ref<CanvasHelper>& helper : helpers) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
  lastResolution = Display::Size();
  isLandscape = lastResolution.x > lastResolution.y;
  onResolutionChange();
}

}  // namespace zorva
