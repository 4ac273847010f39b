#pragma once

#include <vector>

#include "legacy/shooter/boundary.h"
#include "platform/graphics/renderers.h"

/// Everything that flies in the shooter.
namespace zorva::content::samples {

/// Where the ship may go; a narrow phone still sees all of it.
inline constexpr Starweft::Boundary kField{.xMin = -4.3f, .xMax = 4.3f, .zMin = -8.6f, .zMax = 5};

/// A child whose pictures lie in the play plane, their tops pointing forward.
SceneObject& FlatChild(SceneObject& parent, std::string name, Vec3 position = Vec3(0));

void PlayerShip();
std::vector<Template> Hazards();

}  // namespace zorva::content::samples
