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
  /// Of the content, in canvas units a second.
  Vec2 velocity{0};

  /// 0 shows the content's left or bottom end and 1 the other; 0 when the content fits.
  Vec2 NormalizedPosition() const;
  /// Also stops any coasting along that axis.
  void SetNormalizedPosition(Axis axis, float position);

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
};

}  // namespace zorva
