#pragma once

#include <span>

#include "playtest/level_player.h"

namespace zorva::solver {

/// The levels' whole towers as the game draws them, numbered, in rows and all to one scale.
Bitmap ContactSheet(Game& game, Driver& driver, std::span<const Level> levels);

}  // namespace zorva::solver
