#pragma once

#include "platform/canvas/canvas.h"

namespace zorva {

/// Lets a drag or the wheel move `content` inside the object's rectangle, with inertia and springy ends.
/// A `RectMask` beside it does the clipping.
class ScrollView : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// The share of its speed that coasting content keeps after a second.
  float decelerationRate = 0.135f;
  /// The seconds that content takes to spring back from beyond an end.
  float elasticity = 0.1f;
  /// Scrolls to keep the focused control in view, and lets arrows scroll where there is no control to go to.
  bool followsFocus = true;
  /// The canvas units that a notch of the wheel scrolls; 0 leaves the wheel to others.
  float wheelStep = 140;
  /// Of the content, in canvas units a second.
  Vec2 velocity{0};

  /// 0 shows the content's left or bottom end and 1 the other; 0 when the content fits.
  Vec2 NormalizedPosition() const;
  /// Also stops any coasting along that axis.
  void SetNormalizedPosition(Axis axis, float position);
  /// Glides the view over the content by that much, up to its ends. False when there is no way to go.
  bool ScrollBy(Vec2 distance);
  /// Glides just far enough to show a rectangle of the content.
  void Reveal(const RectTransform& target);

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnDragPossible(const CanvasPointer&) override { Stop(); }
  void OnDragBegun(const CanvasPointer& pointer) override;
  void OnDragMoved(const CanvasPointer& pointer) override;
  void OnDragEnded(const CanvasPointer& pointer) override;
  void OnWheel(Vec2 notches) override { ScrollBy(notches * wheelStep); }

 private:
  /// Where the lower-left corner of the view stands on the content, and where it may come to rest.
  struct Travel {
    Vec2 offset{0}, min{0}, max{0};

    Vec2 Limited(Vec2 wanted) const { return glm::clamp(wanted, min, max); }
  };

  void OnLateFrame() override;
  void OnDeactivated() override;

  Rect View() const;
  Travel Measure() const;
  /// 1 for each axis that scrolls, else 0.
  Vec2 FreeAxes() const { return {horizontal, vertical}; }
  void Shift(Vec2 distance);
  void Stop();
  void TrackSpeed(float deltaTime);
  void Glide(float deltaTime);
  void Coast(float deltaTime);

  bool dragging_ = false;
  Vec2 offsetAtPress_{0};
  Vec2 lastOffset_{0};
  Vec2 glideLeft_{0};
};

}  // namespace zorva
