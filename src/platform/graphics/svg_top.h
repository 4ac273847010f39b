#pragma once

#include "platform/graphics/sprite.h"

namespace zorva {

/// The upper `height` nominal pixels of an SVG file of the assets, for a large picture whose foot never
/// shows. Percentages in the file then refer to what is kept.
TexturePtr TopOfSvg(std::string_view name, float height);

}  // namespace zorva
