/*
 * Builds each shape twice, as a collider and as a picture, and compares the two point by point in
 * the piece's own space. The piece stays at the origin, so local points serve as world points.
 */
#include "content/level/piece_shape.h"

#include "support/scene_test.h"

namespace zorva::content {
namespace {

using PieceShapeTest = SceneTest;

TEST_F(PieceShapeTest, WhatIsDrawnIsWhatCollides) {
  const std::vector<std::string> shapes[] = {
      {"A"},
      {"AAA", ".A."},
      {"AA.", ".AA"},
      {"AAAAA", "A.A.A", "AAAAA"},
      // Its ends touch by a corner alone.
      {".AA", "A.A", "AAA"},
      {".A..", ".AAA", "AAA.", "..A."},
  };
  for (const auto& rows : shapes) {
    SCOPED_TRACE(testing::PrintToString(rows));
    const PieceShape shape = BlockLayout::FromRows(rows).pieces.at(0);
    SceneObject& piece = SceneObject::Create("Piece");
    piece.Add<PolygonCollider2D>(PieceColliderParts(shape));
    const Sprite sprite = PieceSprite(shape, PieceLook::Shaded);
    const Bitmap picture = sprite.texture->Pixels();

    int drawnOnly = 0, solidOnly = 0, samples = 0;
    for (int y = 0; y < picture.size.y; y += 3) {
      for (int x = 0; x < picture.size.x; x += 3, ++samples) {
        // The half moves the sample from the pixel's corner to its middle.
        const Vec2 point = sprite.LocalRect().min + (Vec2(x, y) + 0.5f) / sprite.pixelsPerUnit;
        const bool isDrawn = picture.At(x, y).a > 127;
        drawnOnly += isDrawn && !Physics2D::OverlapPoint(point, {}, 0.02f);
        solidOnly += !isDrawn && Physics2D::OverlapPoint(point);
      }
    }
    // Drawn points get a leeway of 0.02 units, so none may miss. Solid points get none, so up to
    // 2% may lie just outside the picture.
    EXPECT_EQ(drawnOnly, 0);
    EXPECT_LT(solidOnly, samples / 50);
    // Otherwise the next shape's samples would hit this collider too.
    DestroyNow(piece);
  }
}

}  // namespace
}  // namespace zorva::content
