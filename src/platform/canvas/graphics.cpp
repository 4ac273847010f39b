/*
 * Draws images and text in the local rectangle of their object, in their colour multiplied by the
 * tint. An image is a plain fill, nine slices or a fitted sprite, and a partial fill keeps the
 * left part of each. Text remembers its last measurement for layouts that ask again.
 */
#include "platform/canvas/graphics.h"

namespace zorva {
namespace {

Rect LeftPart(const Rect& rect, float share) { return {rect.min, {rect.size.x * share, rect.size.y}}; }

/// The largest rectangle of those proportions that stands centred in `frame`.
Rect Inscribed(Vec2 proportions, const Rect& frame) {
  // Proportions of 2 by 1 in a frame of 100 by 100 leave room for (50, 100); the smaller factor
  // gives 100 by 50.
  const Vec2 room = frame.size / proportions;
  return Rect::Around(frame.Center(), proportions * std::min(room.x, room.y));
}

/// Slices can't be cut in the sprite, so the rest is clipped away.
void DrawSlicedPart(Painter& painter, const Sprite& sprite, const Rect& area, Color color, float borderScale,
                    float share) {
  const bool isCut = share < 1;
  if (isCut) {
    const Rect part = LeftPart(area, share);
    const Bounds screen = Bounds{Vec3(part.Center(), 0), Vec3(part.size, 0)}.Transformed(painter.transform);
    painter.PushClip({Vec2(screen.Min()), Vec2(screen.size)});
  }
  painter.DrawSliced(sprite, area, color, borderScale);
  if (isCut) painter.PopClip();
}

}  // namespace

Rect Graphic::Area() const {
  const auto* rect = Object().As<RectTransform>();
  return rect ? rect->LocalRect() : Rect{};
}

void Image::Draw(Painter& painter) {
  Rect area = Area();
  const Color shown = ShownColor();
  const float share = Clamp01(fillAmount);
  const bool visible = shown.a > 0 && share > 0 && area.size.x > 0 && area.size.y > 0;
  if (!visible) return;

  if (!sprite) {
    painter.FillRect(LeftPart(area, share), shown);
  } else if (fit == Fit::Stretch && sprite.border != Border{}) {
    DrawSlicedPart(painter, sprite, area, shown, borderScale, share);
  } else {
    Sprite part = sprite;
    if (fit == Fit::Contain) area = Inscribed(sprite.rect.size, area);
    // Here the sprite is the frame: for an area of 100 by 50, a sprite of 64 by 64 gives its
    // middle 64 by 32.
    if (fit == Fit::Cover) part.rect = Inscribed(area.size, sprite.rect);
    // Sprite and area are cut by the same share, so a partial fill does not squeeze the picture.
    part.rect = LeftPart(part.rect, share);
    painter.DrawSprite(part, LeftPart(area, share), shown);
  }
}

float Text::PreferredHeight() const { return Measure(style.wrap ? std::max(Area().size.x, 0.0f) : 0).y; }

float Text::PreferredWidth() const { return Measure(0).x; }

Vec2 Text::Measure(float maxWidth) const {
  // Text, style and width must all match, so the public fields can be changed without any notice.
  if (!last_ || last_->maxWidth != maxWidth || last_->style != style || last_->text != text) {
    last_ = Measurement{text, style, maxWidth, MeasureText(text, style, maxWidth)};
  }
  return last_->size;
}

void Text::Draw(Painter& painter) {
  if (!text.empty() && color.a > 0) painter.DrawText(text, style, Area(), ShownColor());
}

}  // namespace zorva
