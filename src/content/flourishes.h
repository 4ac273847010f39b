#pragma once

#include "platform/canvas.h"

// Small movements that bring a picture on a canvas to life. They run on game time.

namespace zorva::content {

/// Rocks it gently about its middle.
Image& Rocking(Image& picture);
/// Sets a few slowly turning golden sparks around it.
Image& Sparkling(Image& picture);

}  // namespace zorva::content
