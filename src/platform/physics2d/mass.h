#pragma once

#include <box2d/box2d.h>

#include <optional>

#include "platform/physics2d.h"

namespace zorva::physics2d {

/// The mass, centre and inertia of a body, from what its solid colliders cover; ground that several polygons
/// share counts once. Unless `mass` says otherwise, it weighs its area, or 1 when it has none.
b2MassData Weigh(const Rigidbody2D& body, std::optional<float> mass);

}  // namespace zorva::physics2d
