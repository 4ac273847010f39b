#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "legacy/wordgame/word_board.h"

namespace zorva {

/// A board, or else what is wrong with the text.
struct ParsedWordBoard {
  std::shared_ptr<WordBoard> board;
  std::string error;
};

/// Reads a stored board, and touches nothing but its argument. The one line holds the id, the size, the words
/// and, for each tile, whether it is used, whether it has a letter, and the letter:
///
///     Pets_0,2,CAT,11C11A11T00-
///
/// Words are separated by "_". The number of tiles is not checked against the size.
ParsedWordBoard ParseWordBoard(std::string_view text);

}  // namespace zorva
