#pragma once

#include <functional>
#include <string>

// The game can't be rewound, but its process can be copied. Work that is done in a copy starts from the game
// exactly as it stands, and leaves it so. That holds only while the game has no thread and no open file.

namespace zorva::solver {

/// Does `work` in a copy of this process and gives its answer. Throws when the copy fails.
std::string InCopy(const std::function<std::string()>& work);

/// Does `work` for each index below `count`, each in a copy and up to `jobs` at once. `take` gets the answers
/// in this process, as they come.
void InCopies(size_t count, size_t jobs, const std::function<std::string(size_t)>& work,
              const std::function<void(size_t, std::string)>& take);

}  // namespace zorva::solver
