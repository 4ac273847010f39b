#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/draw/draw_list.h"
#include "platform/graphics/painter.h"

namespace zorva {

/// Paints into a draw list, and decides at which size each picture will be rasterised.
class ListPainter : public Painter {
 public:
  explicit ListPainter(DrawList& list);

  void FillRect(const Rect& area, Color color) override;
  void DrawSprite(const Sprite& sprite, const Rect& area, Color color) override;
  void DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color color) override;
  void PushClip(const Rect& screenArea) override;
  void PopClip() override;

 private:
  /// Nothing when a part of `area` lies behind the camera.
  std::optional<Corners> Project(const Rect& area) const;
  /// Screen pixels to a local unit along each axis, around a point.
  Vec2 PixelsPerUnit(Vec2 point) const;
  /// The local axes lie along the screen's, and are equally long.
  bool IsUpright() const;
  /// `scale` is in screen pixels to a nominal pixel.
  TexturePicture PictureOf(const Sprite& sprite, Vec2 scale) const;

  void DrawCrispGlyph(const Glyph& glyph, Vec2 pen, float pixelSize, Color color);
  void DrawScaledGlyph(const Glyph& glyph, Vec2 pen, float pixelSize, float fontSize, Color color);
  void Add(Picture picture, const Rect& part, const std::optional<Corners>& corners, Color color);

  DrawList& list_;
  std::vector<Rect> clips_;
};

}  // namespace zorva
