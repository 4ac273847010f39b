/*
 * Classifies the screen by its width over height and adapts the canvas to it. When a layout is
 * due, the ratio is measured, a shape chosen and its match given to the scaler; then the listeners
 * hear of it, and the canvases update last.
 */
#include "screens/fitting/custom_aspect_ratio_switcher.h"

namespace zorva {

void CustomAspectRatioSwitcher::FindCanvas() {
  myCanvas = Object().GetComponentInParent<Canvas>();
  if (!myCanvas) myCanvas = FindComponent<Canvas>();
}

void CustomAspectRatioSwitcher::OnFrame() {
  if (!LayoutIsDue()) return;
  // Listeners may read the ratio and mode from the switcher, so these must be current before
  // anyone is told.
  Recalc();
  Notify();
  Canvas::ForceUpdateAll();
}

void CustomAspectRatioSwitcher::Recalc() {
  FindCanvas();
  if (!myCanvas) LogError("CustomAspectRatioSwitcher cannot find a Canvas to use");
  RecordScreenSize();
  currentAspectRatio = Display::Aspect();
  Log("CustomAspectRatioSwitcher::Recalc() currentAspectRatio={}", currentAspectRatio);

  const Shape shape = CurrentShape();
  if (const Ref<CanvasScaler> scaler = myCanvas ? myCanvas->GetComponent<CanvasScaler>() : nullptr) {
    scaler->matchWidthOrHeight = shape.match;
  }
  Log("{} is using {}Scaling", Name(), shape.name);
  currentScalingMode = shape.name;
}

CustomAspectRatioSwitcher::Shape CustomAspectRatioSwitcher::CurrentShape() const {
  // The comparisons are strict, so a ratio equal to the wide or tall limit is still squareish.
  // With the defaults 1.6 is very wide, 1.2 wide, 0.8 squareish and 0.5 tall.
  if (currentAspectRatio > wideAspectRatio) {
    return currentAspectRatio > veryWideAspectRatio ? Shape{"VeryWide", veryWideScaling}
                                                    : Shape{"Wide", wideScaling};
  }
  if (currentAspectRatio < tallAspectRatio) {
    return currentAspectRatio < veryTallAspectRatio ? Shape{"VeryTall", veryTallScaling}
                                                    : Shape{"Tall", tallScaling};
  }
  return {"Squareish", squareishScaling};
}

void CustomAspectRatioSwitcher::Notify() {
  if (listeners.empty()) Broadcast(kOnCustomAspectRatioSwitcherResizeEvent, Object());
  for (const Ref<SceneObject>& object : listeners) {
    // Entries whose object is gone are skipped.
    if (!object) continue;
    if (auto* listener = object->As<ICustomAspectRatioSwitcherListener>()) {
      listener->OnCustomAspectRatioSwitcherResizeEvent(*this);
    } else {
      object->Send(kOnCustomAspectRatioSwitcherResizeEvent, Object());
    }
  }
}

}  // namespace zorva
