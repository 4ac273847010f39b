#pragma once

#include <stop_token>

#include "legacy/wordgame/word_board.h"

namespace zorva {

/// Lays the board's words out on the smallest square that holds them, by a backtracking search that draws on
/// the board's own generator. Past its time budget it sets the state to `Restart` and goes on; asked to stop,
/// it fails at its next step. Storing the final state is its last access to the board.
void ProcessBoard(WordBoard& board, std::stop_token cancellation = {});

}  // namespace zorva
