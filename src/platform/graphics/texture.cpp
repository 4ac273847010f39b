/*
 * Makes textures from SVG text or bitmaps and gives out their pixels at the size asked for. SVG is
 * checked when the texture is made but drawn only in `PixelsAt`, which cuts the picture into
 * bands, writes an SVG for each and draws them in parallel; bitmaps are averaged down or repeated
 * instead. A cache in the run's state holds loaded files until `UnloadUnused` and SVG texts only
 * as long as someone uses their texture. `TopOfSvg` goes through both: it loads the file for its
 * size, then hands a cropped copy to `FromSvg`.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/files.h"
#include "platform/graphics/draw/parallel.h"
#include "platform/graphics/draw/sdl_handles.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/svg_top.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

constexpr float kMaxNominalSide = 16384;
/// A millisecond's work or so. A sky drawn in one piece would hold up its frame for thirty.
constexpr int kPixelsPerBand = 32'000;

std::atomic<int> liveTextures = 0;

// A box without a positive width and height counts as none, and the callers use the picture's own
// size from the origin instead.
std::optional<Rect> ViewBox(const pugi::xml_node& root) {
  std::string numbers = root.attribute("viewBox").value();
  // SVG allows commas between the numbers, but the stream skips only white space.
  std::ranges::replace(numbers, ',', ' ');
  Rect box;
  std::istringstream(numbers) >> box.min.x >> box.min.y >> box.size.x >> box.size.y;
  return box.size.x > 0 && box.size.y > 0 ? std::optional(box) : std::nullopt;
}

void SetAttribute(pugi::xml_node& node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

std::string TextOf(const pugi::xml_node& node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Keeps the text and not the parsed document, so that bands drawn at the same time can each change
// a copy of their own.
class SvgTexture : public Texture {
 public:
  /// `name` is what an error calls it.
  SvgTexture(std::string svg, std::string_view name) : svg_(std::move(svg)) {
    pugi::xml_document document;
    const bool parsed = document.load_string(svg_.c_str());
    const pugi::xml_node root = document.child("svg");
    statedSize_ = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // A missing attribute reads as 0 and is refused here as well.
    const auto usable = [](float side) { return side > 0 && side <= kMaxNominalSide; };
    if (!parsed || !usable(statedSize_.x) || !usable(statedSize_.y)) {
      throw EngineError(fmt::format("\"{}\" is not an SVG picture with a width and a height", name));
    }
  }

  // A side that rounds to 0 still gets one pixel.
  Vec2i Size() const override { return glm::max(Vec2i(glm::round(statedSize_)), 1); }
  float MaxScale() const override { return std::numeric_limits<float>::infinity(); }

  Bitmap PixelsAt(Vec2i size, Vec2i margin) const override {
    // Surfaces share their format under a lock that a race detector can't see. Held for good, it is never
    // made by one band and freed by another.
    [[maybe_unused]] static const auto* const format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);

    Bitmap bitmap = Bitmap::Filled(size - 2 * margin, {});
    const int width = bitmap.size.x;
    const int height = bitmap.size.y;
    // A picture of 1024 by 1024 gets 33 bands. There are never more bands than rows, so none is
    // empty.
    const int bands = std::min(width * height / kPixelsPerBand + 1, height);
    InParallel(size_t(bands), [&](size_t index) {
      // One band ends where the next begins: 100 rows in three bands split at 33 and 66. As no two
      // bands write the same row, they need no lock.
      const int top = height * int(index) / bands;
      const int bottom = height * int(index + 1) / bands;
      const Bitmap band = Draw(Reframed(size, margin + Vec2i(0, top), {width, bottom - top}));
      // The SVG counts rows from the top and the bitmap from the bottom, so the band that ends at
      // row 33 of 100 is stored from row 67 up.
      std::ranges::copy(band.pixels, &bitmap.At(0, height - bottom));
    });
    return bitmap;
  }

 private:
  static Bitmap Draw(const std::string& svg) {
    // The stream reads `svg` in place, so the text must last until the loader is done, which also
    // frees the stream.
    return ToBitmap(*Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_TRUE, "SVG"),
                         "draw an SVG picture"));
  }

  /// The picture stretched to `size` and cut to `frame`, which lies `offset` from its upper left corner. The
  /// loader's own scaling can't cut, and leaves a half-covered last row or column.
  std::string Reframed(Vec2i size, Vec2i offset, Vec2i frame) const {
    pugi::xml_document document;
    document.load_string(svg_.c_str());
    pugi::xml_node root = document.child("svg");
    const Rect view = ViewBox(root).value_or(Rect{Vec2(0), statedSize_});

    // The view box keeps its size, since percentages refer to it. A transform makes up the difference
    // between the scale at which it covers the frame and the scale that is wanted.
    const Vec2 covering = Vec2(frame) / view.size;
    const Vec2 wanted = Vec2(size) / view.size;
    // Take a view of 100 by 50 drawn at 400 by 200, and a band of 400 by 50 that starts 100 down.
    // Covering it takes a scale of max(4, 1) = 4 and 4 is wanted, so the transform scales by 1 and
    // moves the picture up by 100 / 4 = 25 units.
    const Vec2 scale = wanted / std::max(covering.x, covering.y);
    const Vec2 corner = view.min + Vec2(offset) / wanted;
    SetAttribute(root, "width", std::to_string(frame.x));
    SetAttribute(root, "height", std::to_string(frame.y));
    SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", view.size.x, view.size.y));
    // "Slice" takes the larger of the two scales, the one divided out above, and "xMinYMin" keeps
    // the view's corner at the frame's.
    SetAttribute(root, "preserveAspectRatio", "xMinYMin slice");
    // The translation acts first, so the corner is given in the view's own units.
    SetAttribute(root, "transform",
                 fmt::format("scale({} {}) translate({} {})", scale.x, scale.y, -corner.x, -corner.y));
    return TextOf(root);
  }

  std::string svg_;
  // Not rounded, unlike `Size`, as it also stands in for a missing view box.
  Vec2 statedSize_;
};

class BitmapTexture : public Texture {
 public:
  BitmapTexture(Bitmap bitmap, Filter filter) : bitmap_(std::move(bitmap)), filter_(filter) {}

  Vec2i Size() const override { return bitmap_.size; }
  /// Hard pixel edges come from enlarging here, so that all pictures can share one smoothly sampled atlas.
  float MaxScale() const override {
    return filter_ == Filter::Point ? std::numeric_limits<float>::infinity() : 1;
  }

  Bitmap PixelsAt(Vec2i size, Vec2i margin) const override {
    if (size == bitmap_.size && margin == Vec2i(0)) return bitmap_;
    Bitmap scaled = Bitmap::Filled(size - 2 * margin, {});
    for (int y = 0; y < scaled.size.y; ++y) {
      for (int x = 0; x < scaled.size.x; ++x) {
        const Vec2i pixel = Vec2i(x, y) + margin;
        // Four pixels shrunk to two average in pairs. Enlarged to eight, pixel 4 would span 2 to
        // 2, so the end is raised to leave one source pixel to copy.
        const Vec2i from = pixel * bitmap_.size / size;
        scaled.At(x, y) = Average(from, glm::max((pixel + 1) * bitmap_.size / size, from + 1));
      }
    }
    return scaled;
  }

 private:
  /// Weighted by alpha, so that the colour of transparent pixels never shows.
  Color32 Average(Vec2i from, Vec2i end) const {
    // In 32 bits the sums could overflow beyond some 66,000 pixels, as one adds up to 255 * 255.
    glm::u64vec4 sum(0);
    for (int y = from.y; y < end.y; ++y) {
      for (int x = from.x; x < end.x; ++x) {
        const Color32 pixel = bitmap_.At(x, y);
        sum += glm::u64vec4(pixel.r, pixel.g, pixel.b, 1) * uint64_t(pixel.a);
      }
    }
    if (sum.a == 0) return {};
    const auto count = uint64_t(end.x - from.x) * uint64_t(end.y - from.y);
    // Colour is divided by the sum of alpha, but alpha by the number of pixels: opaque red beside
    // a clear pixel gives pure red at alpha 127.
    return {uint8_t(sum.r / sum.a), uint8_t(sum.g / sum.a), uint8_t(sum.b / sum.a), uint8_t(sum.a / count)};
  }

  Bitmap bitmap_;
  Filter filter_;
};

// `files` keeps its textures alive, while `bySvg` only watches them and can hold entries whose
// texture is gone.
struct TextureCache {
  std::map<std::string, TexturePtr, std::less<>> files;
  std::unordered_map<std::string, std::weak_ptr<const Texture>> bySvg;

  void ForgetDead() {
    std::erase_if(bySvg, [](const auto& entry) { return entry.second.expired(); });
  }
};

}  // namespace

// When a derived constructor throws, the base destructor still runs, so the count stays right.
Texture::Texture() { ++liveTextures; }
Texture::~Texture() { --liveTextures; }
int Texture::Count() { return liveTextures; }

TexturePtr Texture::Load(std::string_view name) {
  auto& files = RunState<TextureCache>().files;
  if (const auto found = files.find(name); found != files.end()) return found->second;
  // A file that can't be read becomes an empty text, which the constructor refuses. The entry is
  // added only afterwards, so a failed load is not remembered.
  auto texture = std::make_shared<SvgTexture>(ReadFile(Resources::Require(name)).value_or(""), name);
  files.emplace(name, texture);
  return texture;
}

TexturePtr Texture::FromSvg(std::string svg) {
  constexpr size_t kQuotedLength = 60;
  auto& cache = RunState<TextureCache>();
  if (const auto found = cache.bySvg.find(svg); found != cache.bySvg.end()) {
    if (TexturePtr texture = found->second.lock()) return texture;
  }
  // Dead entries are cleared only once they may outnumber the living, which spares most calls the
  // walk through the map.
  if (cache.bySvg.size() > 2 * size_t(liveTextures)) cache.ForgetDead();
  auto texture = std::make_shared<SvgTexture>(svg, std::string_view(svg).substr(0, kQuotedLength));
  cache.bySvg[std::move(svg)] = texture;
  return texture;
}

TexturePtr TopOfSvg(std::string_view name, float height) {
  const Vec2 size = Texture::Load(name)->Size();
  pugi::xml_document document;
  document.load_file(Resources::Require(name).c_str());
  pugi::xml_node root = document.child("svg");
  const Rect view = ViewBox(root).value_or(Rect{Vec2(0), size});
  SetAttribute(root, "height", fmt::to_string(height));
  // The view is cut in the same proportion as the height: for a view 800 high shown at 400, the
  // top 100 pixels keep 800 * 100 / 400 = 200 units.
  SetAttribute(
      root, "viewBox",
      fmt::format("{} {} {} {}", view.min.x, view.min.y, view.size.x, view.size.y * height / size.y));
  return Texture::FromSvg(TextOf(root));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, Filter filter) {
  if (bitmap.size.x <= 0 || bitmap.size.y <= 0 ||
      bitmap.pixels.size() != size_t(bitmap.size.x) * size_t(bitmap.size.y)) {
    throw EngineError("A texture needs a bitmap that has as many pixels as its size says, and at least one");
  }
  return std::make_shared<BitmapTexture>(std::move(bitmap), filter);
}

void Texture::UnloadUnused() {
  auto& cache = RunState<TextureCache>();
  // A count of 1 is the cache's own hold.
  std::erase_if(cache.files, [](const auto& entry) { return entry.second.use_count() == 1; });
  cache.ForgetDead();
}

}  // namespace zorva
