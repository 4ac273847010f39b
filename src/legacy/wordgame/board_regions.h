#pragma once

#include <vector>

#include "legacy/wordgame/word_board.h"

/// The board generator's insides. After each word, the free tiles fall into regions, which the remaining
/// words must fill exactly.
namespace zorva::wordsearch {

using TileIndices = std::vector<int>;

/// A board's tiles as a value, so that the search can try things on a copy.
struct Grid {
  int size = 0;
  std::vector<WordBoard::WordTile> tiles;

  WordBoard::WordTile& operator[](int index) { return tiles[size_t(index)]; }
  const WordBoard::WordTile& operator[](int index) const { return tiles[size_t(index)]; }
  int Count() const { return int(tiles.size()); }
  /// The up to eight tiles around one, row by row.
  TileIndices Neighbours(int index) const;
};

/// Numbers from 1 the patches of free tiles that touch by their sides and hold a candidate.
void MarkRegions(Grid& grid, const TileIndices& candidates);

/// Patches that touch by a corner can be joined, since words run diagonally too. This joins those where
/// there is no choice, and gives a layout for each choice where there is.
std::vector<Grid> GetAllBoardRegionCombinations(Grid grid);

/// The tiles of each region, the regions in order of first appearance.
std::vector<TileIndices> TilesByRegion(const Grid& grid);

}  // namespace zorva::wordsearch
