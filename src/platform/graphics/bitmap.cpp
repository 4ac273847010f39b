/*
 * Converts between bitmaps, whose first row is the bottom one, and SDL surfaces, whose first row
 * is the top one, and saves bitmaps as PNG. The picture is encoded in memory and reaches
 * `WriteFile` only when complete, so a failed encoding leaves an existing file alone.
 */
#include <SDL_image.h>

#include <cstring>

#include "platform/files.h"
#include "platform/graphics/draw/sdl_handles.h"
#include "platform/graphics/sprite.h"

namespace zorva {
namespace {

void* RowFromBottom(SDL_Surface& surface, int y) {
  // `pitch` is in bytes and may include padding, hence the `char` pointer. With 4 rows, y = 0
  // gives row 3.
  return static_cast<char*>(surface.pixels) + ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

/// A stream that appends to `bytes`, and that closing frees.
SDL_RWops* AppendingStream(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  // The stream only borrows the string, which has to outlive it.
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes.
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap) {
  auto surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 0, SDL_PIXELFORMAT_RGBA32),
          "make a picture");
  const size_t width = size_t(bitmap.size.x);
  for (int y = 0; y < bitmap.size.y; ++y) {
    // RGBA32 means the bytes r, g, b, a in memory on any machine, the layout of `Color32`, so a
    // row can be copied as it is.
    std::memcpy(RowFromBottom(*surface, y), &bitmap.pixels[size_t(y) * width], width * sizeof(Color32));
  }
  return surface;
}

Bitmap ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap = Bitmap::Filled({surface.w, surface.h}, {});
  for (int y = 0; y < surface.h; ++y) {
    SDL_ConvertPixels(surface.w, 1, surface.format->format, RowFromBottom(surface, y), surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, y), surface.w * int(sizeof(Color32)));
  }
  return bitmap;
}

Bitmap Bitmap::Filled(Vec2i size, Color32 color) {
  // A negative size would turn into a huge count in the cast to `size_t`.
  size = glm::max(size, 0);
  return {size, std::vector<Color32>(size_t(size.x) * size_t(size.y), color)};
}

bool Bitmap::SavePng(const std::filesystem::path& file, Channels channels) const {
  if (pixels.empty()) return false;
  auto surface = ToSurface(*this);
  if (channels == Channels::Rgb)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  std::string png;
  // `SDL_TRUE` makes the library close the stream, which frees it. The leading test catches a
  // failed conversion to RGB.
  return surface && IMG_SavePNG_RW(surface.get(), AppendingStream(png), SDL_TRUE) == 0 &&
         WriteFile(file, png);
}

}  // namespace zorva
