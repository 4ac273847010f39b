#pragma once

#include "platform/graphics/draw/draw_list.h"

namespace zorva {

/// A picture's pixels, ready to be sampled smoothly.
///
/// Colours are multiplied by their alpha, so edges have no fringe. Transparent margins are cut off, so they
/// cost neither memory nor drawing. The outermost pixels are repeated once, so neighbours in an atlas never
/// show.
struct Raster {
  static constexpr int kPadding = 1;

  Bitmap bitmap;
  /// The share of the picture that lies inside the padding.
  Rect content;
  bool isOpaque = false;
};

Raster Rasterise(const Picture& picture);

}  // namespace zorva
