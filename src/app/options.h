#pragma once

#include <variant>

#include "app/game.h"

namespace zorva {

enum class Program { Game, Playtest };

/// What the command line asks for, or the status to exit with after a usage text or a complaint about it.
std::variant<GameOptions, int> ParseOptions(Program program, int argc, char** argv);

/// A screen size that the game can draw at.
bool IsUsableSize(Vec2i size);

}  // namespace zorva
