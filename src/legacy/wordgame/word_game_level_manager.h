#pragma once

#include "foundation/level_manager.h"

namespace zorva {

/// The word game keeps the common records and none of its own.
class WordGameLevelManager : public LevelManager {};

/// Deliberately inert.
class ForceLowerCase {};

}  // namespace zorva
