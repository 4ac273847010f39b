#pragma once

#include "platform/graphics/draw/draw_list.h"

namespace zorva {

/// A picture's pixels, ready to be sampled smoothly.
///
/// Colours are multiplied by their alpha, so edges have no fringe. Transparent margins are cut off, so they
/// cost neither memory nor drawing.
struct Raster {
  Bitmap bitmap;
  /// The share of the picture that the bitmap holds.
  Rect content;
  bool isOpaque = false;
};

/// A raster for each picture. The larger ones are shared out among the cores.
std::vector<Raster> Rasterise(const std::vector<const Picture*>& pictures);

}  // namespace zorva
