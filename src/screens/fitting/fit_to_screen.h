#pragma once

#include "platform/graphics.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

/// Scales its object down until it fits the camera's view. The object's size is that of the 2D box of its
/// child "FitBounds", or else of its own collider.
class FitToScreen : public Component, protected ScreenSizeWatch {
 public:
  float maxScaling = 1;
  Ref<Camera> theCamera;

  virtual void AdjustPositions();

 protected:
  struct Sizes {
    Vec2 own, view;
  };

  void OnCreate() override;
  void OnFrame() override;

  /// Records the screen's size, and measures the object at a scale of 1.
  Sizes Measure();
  /// Lowers `scale` in small steps until `size` is smaller than `room` at that scale, and applies it.
  void ShrinkToFit(float scale, Vec2 size, Vec2 room);
};

/// The same for the width alone.
class FitWidthToScreen : public FitToScreen {
 public:
  void AdjustPositions() override;

 private:
  void OnFrame() override;
};

}  // namespace zorva
