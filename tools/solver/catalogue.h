#pragma once

#include <string_view>
#include <vector>

#include "app/game.h"
#include "foundation/level.h"

namespace zorva::solver {

/// Every level of every stage, in the order of play.
std::vector<Level> Catalogue(Game& game);

/// A level from a file that no stage needs to list. Throws when the file is missing or faulty.
Level LevelFromFile(const std::filesystem::path& file);

}  // namespace zorva::solver
