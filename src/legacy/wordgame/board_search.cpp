#include "legacy/wordgame/board_search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

#include "legacy/wordgame/board_regions.h"

namespace zorva {
namespace wordsearch {
namespace {

using State = WordBoard::BoardState;
using Words = std::vector<std::u16string>;

/// Some free tiles, and the words that are to fill them.
struct Region {
  TileIndices tiles;
  size_t room = 0;
  Words words;
};

/// One attempt at one board. A step that fails leaves the letters as it found them.
class Search {
 public:
  Search(WordBoard& board, std::stop_token cancellation)
      : board_(board), cancellation_(std::move(cancellation)) {
    for (const std::string& word : board.words) {
      if (!word.empty()) words_.push_back(TileLetters(word));
    }
  }

  bool Run() {
    int letters = 0;
    for (const std::u16string& word : words_) letters += int(word.size());
    const int square = int(std::sqrt(letters));
    const int extra = letters - square * square;
    grid_.size = extra > 0 ? square + 1 : square;
    grid_.tiles.resize(size_t(grid_.size * grid_.size));
    for (int tile = 0; tile < grid_.Count(); ++tile) {
      grid_[tile].used = tile / grid_.size < square && tile % grid_.size < square;
    }

    const bool found = words_.empty() || CompleteBoard(extra);
    board_.size = grid_.size;
    board_.wordTiles = std::move(grid_.tiles);
    return found;
  }

 private:
  /// Every branch of the search asks this, so that none of them can keep a cancelled worker busy.
  bool MayGoOn() {
    if (cancellation_.stop_requested()) return false;
    if (board_.stopwatch.ElapsedMilliseconds() >= board_.restartTime) {
      board_.boardState.store(State::Restart, std::memory_order_release);
    }
    return true;
  }

  int TakeAtRandom(TileIndices& tiles) {
    const auto taken = tiles.begin() + std::ptrdiff_t(board_.rand.Index(tiles.size()));
    const int tile = *taken;
    tiles.erase(taken);
    return tile;
  }

  /// Of the last row or column, without the corner that the two share.
  TileIndices UnusedEdgeTiles(int first, int stride) const {
    TileIndices tiles;
    for (int i = 0; i < grid_.size - 1; ++i) {
      if (const int tile = first + i * stride; !grid_[tile].used) tiles.push_back(tile);
    }
    return tiles;
  }

  /// Adds `extra` tiles along the square's lower and right edges, and then places the words.
  bool CompleteBoard(int extra) {
    if (extra == 0) {
      TileIndices all(grid_.tiles.size());
      std::iota(all.begin(), all.end(), 0);
      return PlaceLetters(all, words_, 0, std::nullopt);
    }
    TileIndices lastRow = UnusedEdgeTiles(grid_.Count() - grid_.size, 1);
    TileIndices lastColumn = UnusedEdgeTiles(grid_.size - 1, grid_.size);
    while (!(lastRow.empty() && lastColumn.empty()) && MayGoOn()) {
      const int tile = TakeAtRandom(lastRow.empty() ? lastColumn : lastRow);
      grid_[tile].used = true;
      if (CompleteBoard(extra - 1)) return true;
      grid_[tile].used = false;
    }
    return false;
  }

  /// Places the first word from letter `k` on, and then the others. `candidates` is in index order.
  bool PlaceLetters(const TileIndices& candidates, const Words& words, size_t k,
                    std::optional<int> previous) {
    if (k == words.front().size()) return words.size() == 1 || FillRestOfWords(candidates, words);

    TileIndices positions = previous ? grid_.Neighbours(*previous) : candidates;
    std::erase_if(positions, [&](int tile) {
      return !grid_[tile].IsFree() || !std::ranges::binary_search(candidates, tile);
    });
    while (!positions.empty() && MayGoOn()) {
      const int tile = TakeAtRandom(positions);
      grid_[tile].hasLetter = true;
      grid_[tile].letter = words.front()[k];
      if (PlaceLetters(candidates, words, k + 1, tile)) return true;
      grid_[tile].hasLetter = false;
    }
    return false;
  }

  /// Shares the words after the first out among the regions that the first has left.
  bool FillRestOfWords(const TileIndices& candidates, const Words& words) {
    MarkRegions(grid_, candidates);
    const Grid before = grid_;
    const Words rest(words.begin() + 1, words.end());
    for (Grid& layout : GetAllBoardRegionCombinations(grid_)) {
      std::vector<Region> regions;
      for (const TileIndices& tiles : TilesByRegion(layout)) regions.push_back({tiles, tiles.size()});
      if (regions.size() > rest.size() || !TryFitWordsIntoRegions(regions, rest)) continue;

      grid_ = std::move(layout);
      const auto fill = [&](const Region& region) {
        return PlaceLetters(region.tiles, region.words, 0, std::nullopt);
      };
      if (std::ranges::all_of(regions, fill)) return true;
      grid_ = before;
    }
    return false;
  }

  /// Gives each region, from the last, words that fill it exactly.
  bool TryFitWordsIntoRegions(std::span<Region> regions, const Words& words) {
    if (regions.empty()) return words.empty();
    Region& region = regions.back();
    for (size_t i = 0; i < words.size() && MayGoOn(); ++i) {
      if (words[i].size() > region.room) continue;
      Words others = words;
      others.erase(others.begin() + std::ptrdiff_t(i));
      region.room -= words[i].size();
      if (TryFitWordsIntoRegions(region.room == 0 ? regions.first(regions.size() - 1) : regions, others)) {
        region.words.push_back(words[i]);
        return true;
      }
      region.room += words[i].size();
    }
    return false;
  }

  WordBoard& board_;
  std::stop_token cancellation_;
  Words words_;
  Grid grid_;
};

}  // namespace
}  // namespace wordsearch

void ProcessBoard(WordBoard& board, std::stop_token cancellation) {
  using State = WordBoard::BoardState;
  board.stopwatch.Start();
  const bool found = wordsearch::Search(board, std::move(cancellation)).Run();
  board.stopwatch.Stop();
  board.boardState.store(found ? State::DoneSuccess : State::DoneFailed, std::memory_order_release);
}

}  // namespace zorva
