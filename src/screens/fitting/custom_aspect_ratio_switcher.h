#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

class CustomAspectRatioSwitcher;

/// The screen's shape has changed; it carries the switcher's object.
inline constexpr Message<Ref<SceneObject>> kOnCustomAspectRatioSwitcherResizeEvent{
    "OnCustomAspectRatioSwitcherResizeEvent"};

/// A component that a switcher calls directly, when its object is among the switcher's listeners.
class ICustomAspectRatioSwitcherListener {
 public:
  virtual ~ICustomAspectRatioSwitcherListener() = default;
  virtual void OnCustomAspectRatioSwitcherResizeEvent(CustomAspectRatioSwitcher& sender) = 0;
};

/// A listener that does nothing.
class CustomAspectRatioSwitcherListener : public Component, public ICustomAspectRatioSwitcherListener {
 public:
  void OnCustomAspectRatioSwitcherResizeEvent(CustomAspectRatioSwitcher&) override {}
};

/// Sorts the screen into one of five shapes, sets the canvas scaler's match for it and tells the scene.
class CustomAspectRatioSwitcher : public Component, private RepeatingSizeWatch {
 public:
  // The scaler's match for each shape.
  float wideScaling = 0.8f;
  float veryWideScaling = 0.8f;
  float tallScaling = 0.8f;
  float veryTallScaling = 0.8f;
  float squareishScaling = 1.0f;
  // The width over height beyond which each shape begins.
  float wideAspectRatio = 1.0f;
  float veryWideAspectRatio = 1.5f;
  float tallAspectRatio = 0.66f;
  float veryTallAspectRatio = 0.34f;
  /// When empty, every object is told.
  std::vector<Ref<SceneObject>> listeners;

  float currentAspectRatio = 0;
  std::string currentScalingMode;
  Ref<Canvas> myCanvas;

  void Recalc();
  void FindCanvas();

 private:
  struct Shape {
    const char* name;
    float match;
  };

  void OnCreate() override { FindCanvas(); }
  void OnFrame() override;

  Shape CurrentShape() const;
  void Notify();
};

}  // namespace zorva
