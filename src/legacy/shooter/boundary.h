#pragma once

#include "platform/geometry.h"

namespace zorva::Starweft {

/// A rectangle of the play plane, which lies in x and z.
struct Boundary {
  float xMin = 0, xMax = 0, zMin = 0, zMax = 0;

  /// The nearest point of the plane that is inside, give or take `zSlack` ahead and behind.
  Vec3 Clamp(Vec3 position, float zSlack = 0) const {
    return {glm::clamp(position.x, xMin, xMax), 0, glm::clamp(position.z, zMin - zSlack, zMax + zSlack)};
  }
};

}  // namespace zorva::Starweft
