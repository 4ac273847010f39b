/*
 * Cuts a grid of letters into pieces, each made of equal letters that touch along their sides, so
 * two separate patches of one letter become two pieces. FromRows scans a copy of the rows, and
 * TakePiece turns each piece it finds into holes, so no cell is taken twice.
 */
#include "tower/level/block_layout.h"

#include <array>
#include <tuple>
#include <utility>

namespace zorva {
namespace {

constexpr std::array kNeighbours{Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 0}, Vec2i{0, -1}};

/// Lifts the piece that holds `first` out of the grid, leaving holes.
PieceShape TakePiece(std::vector<std::string>& grid, Vec2i gridSize, Vec2i first) {
  const auto at = [&](Vec2i cell) -> char& { return grid[size_t(cell.y)][size_t(cell.x)]; };
  PieceShape piece{.letter = std::exchange(at(first), BlockLayout::kHole), .corner = first, .cells = {first}};
  Vec2i last = first;
  // The list grows while it is walked and serves as the queue of the search, hence the index:
  // push_back may invalidate iterators.
  for (size_t i = 0; i < piece.cells.size(); ++i) {
    for (const Vec2i step : kNeighbours) {
      const Vec2i cell = piece.cells[i] + step;
      const bool inGrid = cell.x >= 0 && cell.y >= 0 && cell.x < gridSize.x && cell.y < gridSize.y;
      if (!inGrid || at(cell) != piece.letter) continue;
      // Emptied before it is queued, so a cell with two neighbours in the piece is added once.
      at(cell) = BlockLayout::kHole;
      piece.cells.push_back(cell);
      piece.corner = glm::min(piece.corner, cell);
      last = glm::max(last, cell);
    }
  }
  // Both corners are included: cells from (2,1) to (4,2) give a size of (3,2).
  piece.size = last - piece.corner + 1;
  for (Vec2i& cell : piece.cells) cell -= piece.corner;
  std::ranges::sort(piece.cells, {}, [](Vec2i cell) { return std::tuple(cell.y, cell.x); });
  return piece;
}

}  // namespace

bool PieceShape::Has(Vec2i cell) const { return std::ranges::find(cells, cell) != cells.end(); }

BlockLayout BlockLayout::FromRows(std::span<const std::string> rows) {
  if (rows.empty()) return {};
  std::vector<std::string> grid(rows.begin(), rows.end());
  // The first row sets the width, so no later row may be shorter.
  BlockLayout block{.size = Vec2i(grid.front().size(), grid.size())};
  for (int row = 0; row < block.size.y; ++row) {
    for (int column = 0; column < block.size.x; ++column) {
      if (grid[size_t(row)][size_t(column)] == kHole) continue;
      block.pieces.push_back(TakePiece(grid, block.size, {column, row}));
    }
  }
  return block;
}

Vec2 BlockLayout::CenterOf(const PieceShape& piece) const {
  const Vec2 center = Vec2(piece.corner) + Vec2(piece.size) / 2.0f;
  // The origin is the middle of the grid's top edge, with y pointing up. In a grid 4 wide, a piece
  // at (2,1) of size (2,1) has its centre at (3,1.5), which becomes (1,-1.5) cells.
  return Vec2(center.x - float(size.x) / 2, -center.y) * kCellSize;
}

}  // namespace zorva
