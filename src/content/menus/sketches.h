#pragma once

#include "content/menus/tower_sketch.h"

/// The little plays that the menus show.
namespace zorva::content::sketches {

/// A whole level, for the title.
TowerSketch Descent();

// The lessons of the help page.
TowerSketch Tapping();
TowerSketch FallingOff();
TowerSketch Landing();

}  // namespace zorva::content::sketches
