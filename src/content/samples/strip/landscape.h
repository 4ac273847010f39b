#pragma once

#include <string>

#include "platform/color.h"
#include "platform/scene.h"

namespace zorva::content::samples {

/// Where the player's feet are at first.
inline constexpr Vec2 kStripStart{7, 0};

/// The islands with their stars, crates and goal, and the sea between them.
void Course();
/// What moves behind the course: hills, clouds, birds and a bee.
void Scenery();

/// Particles thrown upwards, which clear themselves away.
Template Spray(std::string name, Color color);

}  // namespace zorva::content::samples
