#pragma once

#include "platform/device.h"

namespace zorva {

/// The screen size that a component last laid itself out for; at first none, so the first look finds a
/// change.
struct ScreenSizeWatch {
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;

  bool ScreenSizeChanged() const { return Display::Size() != Vec2i(lastScreenWidth, lastScreenHeight); }
  void RecordScreenSize() {
    lastScreenWidth = Display::Width();
    lastScreenHeight = Display::Height();
  }
};

/// A watch that asks for a new layout on five frames in a row, to catch a platform that settles late.
struct RepeatingSizeWatch : ScreenSizeWatch {
  static constexpr int kRepeats = 5;

  int countdownSinceChange = kRepeats;

  /// To be asked once a frame.
  bool LayoutIsDue() {
    if (ScreenSizeChanged()) countdownSinceChange = kRepeats;
    if (countdownSinceChange == 0) return false;
    --countdownSinceChange;
    return true;
  }
};

}  // namespace zorva
