#include "platform/graphics/draw/raster.h"

#include <cstring>

#include "platform/graphics/draw/parallel.h"

namespace zorva {
namespace {

constexpr Color32 kSolid{255, 255, 255, 255};
/// A picture with fewer is done before a thread has started.
constexpr int kPixelsWorthAThread = 4000;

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

/// In place, because fresh memory for a large picture costs more than the copying.
void Crop(Bitmap& bitmap, Vec2i first, Vec2i size) {
  const size_t width = size_t(size.x);
  for (int y = 0; y < size.y; ++y) {
    std::memmove(&bitmap.pixels[size_t(y) * width], &bitmap.At(first.x, first.y + y),
                 width * sizeof(Color32));
  }
  bitmap.size = size;
  bitmap.pixels.resize(width * size_t(size.y));
}

Raster RasterOf(const Picture& picture) {
  Bitmap bitmap = std::visit([](const auto& kind) { return PixelsOf(kind); }, picture);
  const auto* fromTexture = std::get_if<TexturePicture>(&picture);
  const Vec2i margin = fromTexture ? fromTexture->margin : Vec2i(0);
  const Vec2 whole = bitmap.size + 2 * margin;
  const auto [first, last] = VisibleRange(bitmap);
  Crop(bitmap, first, last - first + 1);

  bool isOpaque = true;
  for (Color32& pixel : bitmap.pixels) {
    if (pixel.a == kSolid.a) continue;
    pixel = Premultiplied(pixel);
    isOpaque = false;
  }
  const Rect content{Vec2(margin + first) / whole, Vec2(bitmap.size) / whole};
  return {std::move(bitmap), content, isOpaque};
}

/// A glyph never is: the fonts serve one thread at a time.
bool IsWorthAThread(const Picture& picture) {
  const auto* fromTexture = std::get_if<TexturePicture>(&picture);
  return fromTexture && fromTexture->size.x * fromTexture->size.y >= kPixelsWorthAThread;
}

}  // namespace

std::vector<Raster> Rasterise(const std::vector<const Picture*>& pictures) {
  // The first batch is all the small pictures.
  std::vector<std::vector<size_t>> batches(1);
  for (size_t i = 0; i < pictures.size(); ++i) {
    (IsWorthAThread(*pictures[i]) ? batches.emplace_back() : batches.front()).push_back(i);
  }
  std::vector<Raster> rasters(pictures.size());
  InParallel(batches.size(), [&](size_t batch) {
    for (const size_t i : batches[batch]) rasters[i] = RasterOf(*pictures[i]);
  });
  return rasters;
}

}  // namespace zorva
