#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/physics2d.h"
#include "tower/level/block_layout.h"

// A piece's picture and its collider, both made from its cells and centred on its bounding box.

namespace zorva::content {

enum class PieceLook {
  /// Greys to be tinted: a dark rim, a light top edge and a face between the two.
  Shaded,
  /// A white face in an even rim, which is what recolouring tells apart.
  TwoTone,
};

Sprite PieceSprite(const PieceShape& piece, PieceLook look);

/// Overlapping rectangles with cut corners, so that no seam inside the piece can catch another.
std::vector<PolygonCollider2D::Part> PieceColliderParts(const PieceShape& piece);

}  // namespace zorva::content
