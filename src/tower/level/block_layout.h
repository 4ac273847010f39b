#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zorva {

/// The side of one cell of a block's grid, in world units.
inline constexpr float kCellSize = 0.8f;

/// Cells that hang together by their sides. Columns count to the right and rows downward.
struct PieceShape {
  char letter = 'A';
  /// Where the top left of the piece's bounding box lies in its block.
  Vec2i corner{0};
  Vec2i size{0};
  /// From `corner`, in reading order.
  std::vector<Vec2i> cells;

  bool Has(Vec2i cell) const;
};

/// A block as it is drawn in a level file. One without rows stands for "none".
struct BlockLayout {
  static constexpr char kHole = '.';

  /// Each connected run of one letter becomes a piece. The rows are equally long.
  static BlockLayout FromRows(std::span<const std::string> rows);

  Vec2i size{0};
  /// In the reading order of their first cells.
  std::vector<PieceShape> pieces;

  float Height() const { return float(size.y) * kCellSize; }
  /// The middle of a piece's bounding box, from the middle of the block's top edge, in world units.
  Vec2 CenterOf(const PieceShape& piece) const;
  explicit operator bool() const { return size.y > 0; }
};

}  // namespace zorva
