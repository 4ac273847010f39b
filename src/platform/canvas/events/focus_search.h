#pragma once

// Where the focus can go.

#include "platform/canvas/controls.h"
#include "platform/canvas/scroll_view.h"

namespace zorva {

/// The scroll view that brings the control into view when it gets the focus.
Ref<ScrollView> ViewFollowing(const Selectable& control);
/// Whether a pointer could press the control, if need be after scrolling to it.
bool CanFocus(const Selectable& control);

/// The first of the highest priority among the controls that can have the focus.
Ref<Selectable> BestControl();
/// Where an arrow leads from a control.
Ref<Selectable> Neighbor(const Selectable& from, Vec2i direction);
/// The scroll views that arrows may move now.
std::vector<Ref<ScrollView>> ExposedViews();

}  // namespace zorva
