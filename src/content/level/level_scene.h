#pragma once

namespace zorva::content {

/// The game state's current level or the endless run; with neither chosen, the very first level.
void LevelScene();

}  // namespace zorva::content
