#pragma once

#include "levelselect/grid/snap_scroll_rect.h"

namespace zorva {

/// Turns the pages of the grid on its object with the wheel, and with an arrow that points off a page's side.
class PageTurner : public Component, public PointerHandler {
 public:
  /// Lets arrows turn the page from a control on it: a level button, or one on an additional page.
  void Watch(Selectable& control);

  bool TakesPresses() const override { return false; }
  void OnWheel(Vec2 notches) override;

 private:
  bool TurnFrom(const Selectable& control, int step);

  float nextWheelTurn_ = 0;
};

}  // namespace zorva
