#pragma once

#include <span>
#include <string>

#include "solver/ledger.h"

namespace zorva::solver {

/// A chart of how often each of the two players wins, level by level.
std::string CurveSvg(std::span<const Level> levels, const Ledger& difficulties);

}  // namespace zorva::solver
