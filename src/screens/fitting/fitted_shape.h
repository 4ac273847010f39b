#pragma once

#include "foundation/util.h"

namespace zorva {

/// Shows a camera to the aspect hook, with the shape that screens ask for.
inline void FitLandscapeShape(const Ref<Camera>& camera) {
  constexpr float kWidth = 14, kHeight = 10;
  Util::FitAspectRatio(kWidth, kHeight, camera);
}

}  // namespace zorva
