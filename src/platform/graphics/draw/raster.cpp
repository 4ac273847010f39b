#include "platform/graphics/draw/raster.h"

namespace zorva {
namespace {

constexpr Color32 kSolid{255, 255, 255, 255};

Bitmap PixelsOf(const SolidPicture&) { return Bitmap::Filled(Vec2i(1), kSolid); }
Bitmap PixelsOf(const GlyphPicture& picture) { return picture.Pixels(); }

Bitmap PixelsOf(const TexturePicture& picture) {
  Bitmap bitmap = picture.texture->PixelsAt(picture.size, picture.margin);
  if (picture.silhouette) {
    for (Color32& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
  }
  return bitmap;
}

/// The first and last pixel of all that shows, with one clear pixel around it for the edge to fade into.
std::pair<Vec2i, Vec2i> VisibleRange(const Bitmap& bitmap) {
  Vec2i first = bitmap.size;
  Vec2i last(-1);
  for (int y = 0; y < bitmap.size.y; ++y) {
    int left = 0;
    int right = bitmap.size.x - 1;
    while (left <= right && bitmap.At(left, y).a == 0) ++left;
    if (left > right) continue;
    while (bitmap.At(right, y).a == 0) --right;
    first = glm::min(first, Vec2i(left, y));
    last = glm::max(last, Vec2i(right, y));
  }
  if (last.x < 0) return {Vec2i(0), Vec2i(0)};
  return {glm::max(first - 1, 0), glm::min(last + 1, bitmap.size - 1)};
}

Color32 Premultiplied(Color32 pixel) {
  const auto scaled = [&](uint8_t channel) { return uint8_t((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Raster Rasterise(const Picture& picture) {
  const Bitmap source = std::visit([](const auto& kind) { return PixelsOf(kind); }, picture);
  const auto [first, last] = VisibleRange(source);
  const Vec2i size = last - first + 1;
  const auto* fromTexture = std::get_if<TexturePicture>(&picture);
  const Vec2i margin = fromTexture ? fromTexture->margin : Vec2i(0);
  const Vec2 whole = source.size + 2 * margin;
  Raster raster{.bitmap = Bitmap::Filled(size + 2 * Raster::kPadding, {}),
                .content = {Vec2(margin + first) / whole, Vec2(size) / whole},
                .isOpaque = true};
  for (int y = 0; y < raster.bitmap.size.y; ++y) {
    const int sourceY = std::clamp(first.y + y - Raster::kPadding, first.y, last.y);
    for (int x = 0; x < raster.bitmap.size.x; ++x) {
      const Color32 pixel = source.At(std::clamp(first.x + x - Raster::kPadding, first.x, last.x), sourceY);
      raster.bitmap.At(x, y) = pixel.a == kSolid.a ? pixel : Premultiplied(pixel);
      raster.isOpaque &= pixel.a == kSolid.a;
    }
  }
  return raster;
}

}  // namespace zorva
