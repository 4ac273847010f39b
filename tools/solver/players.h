#pragma once

#include <cstdint>

#include "solver/trial.h"

// Two ways to play a level to its end. Each seed gives another game, and the same seed the same.

namespace zorva::solver {

/// Always taps one of the top pieces, and doesn't wait long for things to settle.
void PlayCarelessly(Trial& trial, uint64_t seed);

/// Lets the tower come to rest, and pictures what each of a few likely taps would do before making one. It
/// looks no further ahead than that, as a stand-in for a thoughtful person.
void PlayCarefully(Trial& trial, uint64_t seed);

}  // namespace zorva::solver
