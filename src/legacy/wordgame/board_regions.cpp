/*
 * Divides a board's free tiles into numbered regions and works out how those that touch by corners
 * may be joined. MarkRegions comes first and floods outwards from the candidates.
 * GetAllBoardRegionCombinations then merges what it can, and at the first crossroad left it
 * branches into copies and calls itself on each until no crossroad remains. TilesByRegion turns a
 * layout into lists. The state lies in each tile's region and regionLocked, with region 0 for
 * none.
 */
#include "legacy/wordgame/board_regions.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zorva::wordsearch {
namespace {

constexpr int kNoRegion = 0;

// Holds for tiles that are already neighbours. On a board 4 wide, 5 and 6 share a row, while 5 and
// 10 share neither row nor column and so touch by a corner.
bool ShareASide(const Grid& grid, int tile, int neighbour) {
  return tile / grid.size == neighbour / grid.size || tile % grid.size == neighbour % grid.size;
}

// Corners and TouchesOwnRegion read around a tile without range checks, so they depend on this
// test having been made.
bool IsInterior(const Grid& grid, int tile) {
  const int row = tile / grid.size, column = tile % grid.size;
  return std::min(row, column) > 0 && std::max(row, column) < grid.size - 1;
}

void Spread(Grid& grid, int tile, int region) {
  // Set before going on, since the number also marks the tile as visited and so ends the
  // recursion.
  grid[tile].region = region;
  for (const int next : grid.Neighbours(tile)) {
    const bool joins = ShareASide(grid, tile, next) && grid[next].IsFree() && grid[next].region == kNoRegion;
    if (joins) Spread(grid, next, region);
  }
}

/// One diagonal neighbour of an interior tile for each other region that is still open to joining it.
TileIndices Corners(const Grid& grid, int tile) {
  TileIndices corners;
  for (const int corner :
       {tile - grid.size - 1, tile - grid.size + 1, tile + grid.size - 1, tile + grid.size + 1}) {
    const int region = grid[corner].region;
    if (region == kNoRegion || region == grid[tile].region || grid[corner].regionLocked) continue;
    if (std::ranges::none_of(corners, [&](int listed) { return grid[listed].region == region; })) {
      corners.push_back(corner);
    }
  }
  return corners;
}

bool TouchesOwnRegion(const Grid& grid, int tile) {
  return std::ranges::any_of(std::array{tile - 1, tile + 1, tile + grid.size, tile - grid.size},
                             [&](int side) { return grid[side].region == grid[tile].region; });
}

/// More than two ways meet here, and a word can pass through only once.
bool IsCrossroad(const Grid& grid, int tile) {
  if (!IsInterior(grid, tile) || grid[tile].region == kNoRegion) return false;
  const size_t corners = Corners(grid, tile).size();
  // Two other regions make a crossroad only if the tile's own region goes on by a side, as a third
  // way. Otherwise the tile is merely the link between the two.
  return corners > 2 || (corners == 2 && TouchesOwnRegion(grid, tile));
}

void MergeRegion(Grid& grid, int tile);

void ConvertRegion(Grid& grid, int from, int to) {
  if (from == to) return;
  // Collected before the renumbering, because two regions that become one can leave a tile with
  // fewer ways. Such tiles were passed over by MergeRegion as crossroads, and now get another try.
  TileIndices crossroads;
  for (int tile = 0; tile < grid.Count(); ++tile) {
    if (grid[tile].region == from && IsCrossroad(grid, tile)) crossroads.push_back(tile);
  }
  for (WordBoard::WordTile& tile : grid.tiles) {
    if (tile.region == from) tile.region = to;
  }
  for (const int tile : crossroads) MergeRegion(grid, tile);
}

// The tile must be interior. GetAllBoardRegionCombinations tests for that, and ConvertRegion
// passes only crossroads, which are interior.
void MergeRegion(Grid& grid, int tile) {
  if (grid[tile].region == kNoRegion || grid[tile].regionLocked || IsCrossroad(grid, tile)) return;
  for (const int corner : Corners(grid, tile)) {
    // Both numbers are read afresh for each corner, since an earlier conversion in this loop may
    // have changed them. If they are equal by now, nothing is converted.
    if (!IsCrossroad(grid, corner)) ConvertRegion(grid, grid[corner].region, grid[tile].region);
  }
}

/// A copy in which the crossroad links the two regions for good.
Grid Joined(Grid grid, int crossroad, int kept, int absorbed) {
  grid[crossroad].region = kept;
  for (WordBoard::WordTile& tile : grid.tiles) {
    if (tile.region != kept && tile.region != absorbed) continue;
    tile.region = kept;
    // Corners passes over locked tiles, so no other region can join this one by them later.
    tile.regionLocked = true;
  }
  return grid;
}

std::vector<Grid> WaysThrough(const Grid& grid, int crossroad) {
  const TileIndices corners = Corners(grid, crossroad);
  std::vector<Grid> ways;
  // Corner regions A, B and C give the pairs AB, AC and BC. With only A and B, the crossroad's own
  // region counts as well: AB, then own with A and own with B.
  for (auto first = corners.begin(); first != corners.end(); ++first) {
    for (auto second = std::next(first); second != corners.end(); ++second) {
      ways.push_back(Joined(grid, crossroad, grid[*first].region, grid[*second].region));
    }
  }
  if (corners.size() == 2) {
    for (const int corner : corners) {
      ways.push_back(Joined(grid, crossroad, grid[crossroad].region, grid[corner].region));
    }
  }
  return ways;
}

}  // namespace

TileIndices Grid::Neighbours(int index) const {
  const int row = index / size, column = index % size;
  TileIndices found;
  // Clamping keeps the tiles on the board: on one 3 wide, tile 0 has the neighbours 1, 3 and 4.
  for (int y = std::max(row - 1, 0); y <= std::min(row + 1, size - 1); ++y) {
    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, size - 1); ++x) {
      if (y != row || x != column) found.push_back(y * size + x);
    }
  }
  return found;
}

void MarkRegions(Grid& grid, const TileIndices& candidates) {
  for (WordBoard::WordTile& tile : grid.tiles) {
    // Numbers and locks left from an earlier word must go first, as Spread enters only tiles
    // without a region.
    tile.region = kNoRegion;
    tile.regionLocked = false;
  }
  int regions = 0;
  for (const int tile : candidates) {
    if (grid[tile].IsFree() && grid[tile].region == kNoRegion) Spread(grid, tile, ++regions);
  }
}

std::vector<Grid> GetAllBoardRegionCombinations(Grid grid) {
  for (int tile = 0; tile < grid.Count(); ++tile) {
    if (IsInterior(grid, tile)) MergeRegion(grid, tile);
  }
  for (int tile = 0; tile < grid.Count(); ++tile) {
    if (!IsCrossroad(grid, tile)) continue;
    std::vector<Grid> layouts;
    for (Grid& way : WaysThrough(grid, tile)) {
      std::ranges::move(GetAllBoardRegionCombinations(std::move(way)), std::back_inserter(layouts));
    }
    // The first crossroad is enough, since each call scans its own copy from the beginning and
    // finds the next.
    return layouts;
  }
  return {std::move(grid)};
}

std::vector<TileIndices> TilesByRegion(const Grid& grid) {
  std::vector<TileIndices> regions;
  for (int tile = 0; tile < grid.Count(); ++tile) {
    if (grid[tile].region == kNoRegion) continue;
    // A region is known by its first tile, so no list may stay empty: a new one gets its tile at
    // once.
    const auto known = std::ranges::find(regions, grid[tile].region,
                                         [&](const TileIndices& region) { return grid[region[0]].region; });
    (known == regions.end() ? regions.emplace_back() : *known).push_back(tile);
  }
  return regions;
}

}  // namespace zorva::wordsearch
