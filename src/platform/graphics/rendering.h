#pragma once

#include <cstddef>

#include "platform/graphics/sprite.h"

namespace zorva {

class DrawDevice;
struct DrawList;

/// The drawing step of a frame. Nothing is drawn or rasterised unless there is somewhere to draw; components
/// are told the same either way.
class Rendering {
 public:
  /// Draws the frame, unless it would look like the last, and tells the cameras' and renderers' objects.
  static void DrawFrame();

  /// Frames are shown on `window` from now on; null ends that.
  static void ShowOn(DrawDevice* window);
  /// Draws frames although there is no window, so that their cost can be measured.
  static void DrawOffscreen(bool draw);
  /// The next frame is drawn even if nothing has changed.
  static void Invalidate();

  static Bitmap Capture(const DrawList& list);

  struct Stats {
    int drawnFrames = 0;
    int drawCalls = 0;  ///< Of the frame drawn last.
    int rasterisedPictures = 0;
    size_t textureBytes = 0;
  };
  /// Of this run.
  static Stats Statistics();
};

}  // namespace zorva
