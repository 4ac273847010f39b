#pragma once

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/wordgame/stopwatch.h"
#include "platform/random.h"

namespace zorva {

/// A square of letter tiles on which each of some words lies as a path.
class WordBoard {
 public:
  enum class BoardState { Processing = 0, DoneSuccess = 1, DoneFailed = 2, Restart = 3 };

  struct WordTile {
    bool used = false;
    bool hasLetter = false;
    char16_t letter = 0;
    /// The search's own notes; region 0 is none.
    int region = 0;
    bool regionLocked = false;

    bool IsFree() const { return used && !hasLetter; }
    bool operator==(const WordTile&) const = default;
  };

  static constexpr int64_t kNoTimeLimit = std::numeric_limits<int64_t>::max();

  std::string id;
  /// Tiles to a side.
  int size = 0;
  std::vector<std::string> words;
  /// Row by row from the top.
  std::vector<WordTile> wordTiles;

  /// While a worker has the board, others may read only this, `id`, `words` and `restartTime`.
  std::atomic<BoardState> boardState = BoardState::Processing;
  int randSeed = 0;
  RandomGenerator rand;
  Stopwatch stopwatch;
  /// The milliseconds after which the search asks to be begun again.
  int64_t restartTime = kNoTimeLimit;

  /// The id, the size and the tiles, and nothing else.
  std::shared_ptr<WordBoard> Copy() const;
};

/// One tile's letter for each character of UTF-8 text; U+FFFD for one that needs more than 16 bits.
std::u16string TileLetters(std::string_view text);
/// A tile's letter in UTF-8.
std::string LetterAsText(char16_t letter);

}  // namespace zorva
