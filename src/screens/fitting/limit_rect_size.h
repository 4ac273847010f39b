#pragma once

#include "platform/canvas.h"

namespace zorva {

/// Gives a canvas rectangle the screen's proportions, as far as its least and greatest sizes allow.
class LimitRectSize : public Component {
 public:
  bool landscape = false;
  int matchWidthHeight = 0;  ///< 0 holds the width, anything else the height.
  float minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// Swaps width and height in portrait, so that one rule serves both: x is along the screen and y across.
  Vec2 Oriented(Vec2 size) const { return landscape ? size : Vec2(size.y, size.x); }

  float minAspect = 1, maxAspect = 1;
  bool matchWidth = true;
};

}  // namespace zorva
