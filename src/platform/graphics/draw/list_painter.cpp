/*
 * Turns paint calls into quads of a draw list, without making any pixels. Each call works out how
 * many screen pixels a unit covers, picks a picture size from a ladder of scales, projects the
 * area to four screen corners and passes all this to Add, which applies the opacity and drops what
 * can't show. The current transform, opacity and clip are taken at the time of the call, so later
 * changes don't touch quads already in the list.
 */
#include "platform/graphics/draw/list_painter.h"

#include <cmath>

#include "platform/graphics/text/text_layout.h"

namespace zorva {
namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};

// Pictures are rasterised at a ladder of scales, so that one that grows or shrinks reuses most of them.
constexpr float kRungsPerDoubling = 4;
/// Small text is shown pixel for pixel at the nearest rung, so its ladder is finer.
constexpr float kTextRungsPerDoubling = 16;

/// From this size on, it pays to leave out what a sprite does not show of its texture.
constexpr float kBackdropPixels = 2.5e5f;
// Beyond these a picture is enlarged instead.
constexpr float kMaxPicturePixels = 1.5e6f;
constexpr float kMaxPictureSide = 4000;
constexpr float kMaxGlyphSize = 512;

/// Smooth sampling skips pixels once a picture is reduced further than this.
constexpr float kMaxReduction = 2;
constexpr float kNearestDepth = 1e-4f;

float RungAbove(float scale) {
  constexpr float kSlack = 0.05f;  // A scale that is on a rung but for rounding stays there.
  // A scale of 1.1 lies 0.55 rungs above 1, or 0.5 after the slack, and goes up to rung 1, about
  // 1.19. Rounding up means that pictures are reduced on screen, and hardly ever enlarged.
  return std::exp2(std::ceil(std::log2(scale) * kRungsPerDoubling - kSlack) / kRungsPerDoubling);
}

float SmallGlyphSize(float pixelSize) {
  // A size of 13.3 lies 59.73 rungs up and goes to rung 60, about 13.45. The nearest rung can lie
  // above the size asked for, so the result is held to kMaxSmallSize at the end.
  const float rung =
      std::exp2(std::round(std::log2(pixelSize) * kTextRungsPerDoubling) / kTextRungsPerDoubling);
  const float size = std::round(rung * GlyphPicture::kPhases) / GlyphPicture::kPhases;
  return std::min(size, GlyphPicture::kMaxSmallSize);
}

Corners CornersOf(const Rect& area) {
  return {area.min, Vec2(area.Max().x, area.min.y), Vec2(area.min.x, area.Max().y), area.Max()};
}

Rect ShareOfTexture(const Sprite& sprite, const Rect& pixels) {
  const Vec2 size = sprite.texture->Size();
  return {pixels.min / size, pixels.size / size};
}

/// The share of its texture that a sprite leaves out on both sides alike, as a backdrop does that is cut to
/// the screen's shape. It goes in steps, so that a window being resized reuses most pictures.
Vec2 UnusedMargin(const Sprite& sprite) {
  constexpr float kStep = 1.0f / 32;
  const Rect part = ShareOfTexture(sprite, sprite.rect);
  // A part from 0.1 to 0.85 leaves out 0.1 and 0.15. The smaller is 3.2 steps, so the margin is
  // 3/32. The upper bound of 15/32 keeps at least a sixteenth of the texture.
  return glm::clamp(glm::floor(glm::min(part.min, 1.0f - part.Max()) / kStep) * kStep, 0.0f, 0.5f - kStep);
}

/// The four lines that cut an area into nine.
using Cuts = std::array<Vec2, 4>;

Cuts CutUp(const Rect& area, const Border& border, Vec2 scale) {
  return {area.min, area.min + Vec2(border.left, border.bottom) * scale,
          area.Max() - Vec2(border.right, border.top) * scale, area.Max()};
}

Rect Slice(const Cuts& cuts, size_t column, size_t row) {
  const Vec2 min(cuts[column].x, cuts[row].y);
  return {min, Vec2(cuts[column + 1].x, cuts[row + 1].y) - min};
}

}  // namespace

// The whole screen is the first clip. PopClip never removes it, so clips_.back() is valid even
// after one pop too many.
ListPainter::ListPainter(DrawList& list) : list_(list), clips_{{Vec2(0), Vec2(list.screenSize)}} {}

void ListPainter::FillRect(const Rect& area, Color color) {
  Add(SolidPicture(), kWhole, Project(area), color);
}

void ListPainter::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
  if (!sprite) return;
  // Pixels per unit times units per nominal pixel: a sprite 64 wide drawn 128 units wide at 1.5
  // pixels per unit needs a scale of 3. A mirrored area has a negative size, hence the abs.
  const Vec2 scale = PixelsPerUnit(area.Center()) * glm::abs(area.size / sprite.rect.size);
  Add(PictureOf(sprite, scale), ShareOfTexture(sprite, sprite.rect), Project(area), color);
}

void ListPainter::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
  const Border& border = sprite.border;
  if (!sprite || border == Border()) return DrawSprite(sprite, area, color);

  // Where opposite borders would overlap all of them shrink alike, so that round corners stay round.
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  for (const int axis : {0, 1}) {
    // Borders of 20 and 20 on an area 30 wide bring the scale down to 0.75, so that they just
    // meet.
    if (borders[axis] > 0) borderScale = std::min(borderScale, std::abs(area.size[axis]) / borders[axis]);
  }
  const TexturePicture picture = PictureOf(sprite, PixelsPerUnit(area.Center()) * borderScale);
  const Cuts from = CutUp(sprite.rect, border, Vec2(1));
  // The sign makes the borders of a mirrored area run inwards too.
  const Cuts to = CutUp(area, border, glm::sign(area.size) * borderScale);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      Add(picture, ShareOfTexture(sprite, Slice(from, column, row)), Project(Slice(to, column, row)), color);
    }
  }
}

void ListPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color color) {
  if (text.empty() || color.a * opacity <= 0) return;
  const TextLayout& layout = LayOutText(text, style, box.size);
  const Vec2 scale = PixelsPerUnit(box.Center());
  const float pixelSize = layout.fontSize * std::max(scale.x, scale.y);
  if (!std::isfinite(pixelSize) || pixelSize < 1) return;

  const bool crisp = pixelSize <= GlyphPicture::kMaxSmallSize && IsUpright();
  for (const auto& [glyph, pen, tagColor] : layout.glyphs) {
    const Color ink = tagColor ? Color(*tagColor) * kWhite.WithAlpha(color.a) : color;
    if (crisp) {
      DrawCrispGlyph(*glyph, box.min + pen, pixelSize, ink);
    } else {
      DrawScaledGlyph(*glyph, box.min + pen, pixelSize, layout.fontSize, ink);
    }
  }
}

void ListPainter::DrawCrispGlyph(const Glyph& glyph, Vec2 pen, float pixelSize, Color color) {
  const Vec2 onScreen = transform * glm::vec4(pen, 0, 1);
  // Rounding to a phase comes before the floor, so that the phase stays below kPhases: an x just
  // short of 11 becomes 11 with phase 0, not 10 with a full phase. IsUpright has made sure that w
  // is 1, so no division is needed.
  const float x = std::round(onScreen.x * GlyphPicture::kPhases) / GlyphPicture::kPhases;
  const Vec2 pixel(std::floor(x), std::round(onScreen.y));
  const GlyphPicture picture{&glyph, SmallGlyphSize(pixelSize),
                             RoundToInt((x - pixel.x) * GlyphPicture::kPhases)};
  const Rect cell = picture.Cell();
  Add(picture, kWhole, CornersOf({pixel + cell.min, cell.size}), color);
}

void ListPainter::DrawScaledGlyph(const Glyph& glyph, Vec2 pen, float pixelSize, float fontSize,
                                  Color color) {
  const GlyphPicture picture{&glyph, std::ceil(std::min(RungAbove(pixelSize), kMaxGlyphSize))};
  const Rect cell = picture.Cell();
  const float unitsPerPixel = fontSize / picture.size;
  Add(picture, kWhole, Project({pen + cell.min * unitsPerPixel, cell.size * unitsPerPixel}), color);
}

void ListPainter::PushClip(const Rect& screenArea) {
  clips_.push_back(clips_.back().Intersection(screenArea));
}

void ListPainter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

std::optional<Corners> ListPainter::Project(const Rect& area) const {
  Corners corners = CornersOf(area);
  for (Vec2& corner : corners) {
    const glm::vec4 point = transform * glm::vec4(corner, 0, 1);
    corner = Vec2(point) / point.w;
    // One corner too near or behind the camera drops the whole area, as its projection would be
    // turned over or boundless. The sum is not finite if either coordinate isn't.
    if (point.w < kNearestDepth || !std::isfinite(corner.x + corner.y)) return std::nullopt;
  }
  return corners;
}

Vec2 ListPainter::PixelsPerUnit(Vec2 point) const {
  const glm::vec4 at = transform * glm::vec4(point, 0, 1);
  const auto along = [&](const glm::vec4& axis) {
    // The derivative of the projected point along a local axis, but for the division by w below.
    // Without perspective axis.w is 0, and what remains is the length of the axis on screen.
    return glm::length(Vec2(axis) - Vec2(at) / at.w * axis.w);
  };
  return Vec2(along(transform[0]), along(transform[1])) / std::abs(at.w);
}

bool ListPainter::IsUpright() const {
  constexpr float kTolerance = 1e-3f;
  const glm::vec4 x = transform[0], y = transform[1];
  // The comparison fails unless x.x is positive, so mirrored and collapsed axes don't count as
  // upright.
  return x.w == 0 && y.w == 0 && transform[3].w == 1 &&
         std::abs(x.y) + std::abs(y.x) + std::abs(x.x - y.y) < x.x * kTolerance;
}

TexturePicture ListPainter::PictureOf(const Sprite& sprite, Vec2 scale) const {
  const Vec2 nominal = sprite.texture->Size();
  // Scales of 3 and 1 give 2: the picture is then reduced twofold along one axis and enlarged 1.5
  // times along the other, rather than reduced threefold.
  const float wanted = std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kMaxReduction);
  const bool isBackdrop = nominal.x * nominal.y * wanted * wanted > kBackdropPixels;
  const Vec2 margin = isBackdrop ? UnusedMargin(sprite) : Vec2(0);
  const Vec2 used = nominal * (1.0f - 2.0f * margin);
  // The limits count only the pixels inside the margin. A texture of 2000 by 1000 without one may
  // reach a scale of 0.866 by its pixels and 2 by its side, so it gets at most 1732 by 866.
  const float limit = std::min({sprite.texture->MaxScale(), std::sqrt(kMaxPicturePixels / (used.x * used.y)),
                                kMaxPictureSide / std::max(used.x, used.y)});
  const Vec2 size =
      glm::max(glm::round(nominal * (wanted > 0 ? std::min(RungAbove(wanted), limit) : 0)), 1.0f);
  // Conversion to whole pixels rounds the margin down, so nothing that the sprite shows is cut
  // away.
  return {sprite.texture, size, size * margin, silhouette};
}

void ListPainter::Add(Picture picture, const Rect& part, const std::optional<Corners>& corners, Color color) {
  const float alpha = Clamp01(color.a) * Clamp01(opacity);
  const Color32 premultiplied = Color32::From(
      {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, additive ? 0 : alpha});
  if (!corners || premultiplied == Color32()) return;

  const auto& [a, b, c, d] = *corners;
  const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d));
  const Vec2 max = glm::max(glm::max(a, b), glm::max(c, d));
  const Rect& clip = clips_.back();
  // This compares the box around the corners with the clip, so a slanted quad may pass though it
  // misses the clip. Boxes without width or height are dropped, among them the slices of a border
  // that is 0.
  if (glm::any(glm::lessThanEqual(glm::min(max, clip.Max()), glm::max(min, clip.min)))) return;
  list_.quads.push_back({std::move(picture), part, *corners, premultiplied, clip});
}

}  // namespace zorva
