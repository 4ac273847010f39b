#include <SDL_image.h>
#include <fmt/core.h>

#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/files.h"
#include "platform/graphics/draw/sdl_handles.h"
#include "platform/graphics/sprite.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

constexpr float kMaxNominalSide = 16384;

int liveTextures = 0;

class SvgTexture : public Texture {
 public:
  /// `name` is what an error calls it.
  SvgTexture(std::string svg, std::string_view name) : svg_(std::move(svg)) {
    pugi::xml_document document;
    const bool parsed = document.load_string(svg_.c_str());
    const pugi::xml_node root = document.child("svg");
    statedSize_ = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    const auto usable = [](float side) { return side > 0 && side <= kMaxNominalSide; };
    if (!parsed || !usable(statedSize_.x) || !usable(statedSize_.y)) {
      throw EngineError(fmt::format("\"{}\" is not an SVG picture with a width and a height", name));
    }
  }

  Vec2i Size() const override { return glm::max(Vec2i(glm::round(statedSize_)), 1); }
  float MaxScale() const override { return std::numeric_limits<float>::infinity(); }

  Bitmap PixelsAt(Vec2i size) const override {
    const std::string svg = Resized(size);
    const auto surface =
        Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_TRUE, "SVG"),
            "draw an SVG picture");
    return ToBitmap(*surface);
  }

 private:
  /// The loader's own scaling keeps the proportions, which leaves a half-covered last row or column.
  std::string Resized(Vec2i size) const {
    pugi::xml_document document;
    document.load_string(svg_.c_str());
    pugi::xml_node root = document.child("svg");
    if (!root.attribute("viewBox")) {
      root.append_attribute("viewBox") = fmt::format("0 0 {} {}", statedSize_.x, statedSize_.y).c_str();
    }
    root.attribute("width") = size.x;
    root.attribute("height") = size.y;
    root.remove_attribute("preserveAspectRatio");
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str();
  }

  std::string svg_;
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

  Bitmap PixelsAt(Vec2i size) const override {
    if (size == bitmap_.size) return bitmap_;
    Bitmap scaled = Bitmap::Filled(size, {});
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Vec2i from = Vec2i(x, y) * bitmap_.size / size;
        scaled.At(x, y) = Average(from, glm::max(Vec2i(x + 1, y + 1) * bitmap_.size / size, from + 1));
      }
    }
    return scaled;
  }

 private:
  /// Weighted by alpha, so that the colour of transparent pixels never shows.
  Color32 Average(Vec2i from, Vec2i end) const {
    glm::u64vec4 sum(0);
    for (int y = from.y; y < end.y; ++y) {
      for (int x = from.x; x < end.x; ++x) {
        const Color32 pixel = bitmap_.At(x, y);
        sum += glm::u64vec4(pixel.r, pixel.g, pixel.b, 1) * uint64_t(pixel.a);
      }
    }
    if (sum.a == 0) return {};
    const auto count = uint64_t(end.x - from.x) * uint64_t(end.y - from.y);
    return {uint8_t(sum.r / sum.a), uint8_t(sum.g / sum.a), uint8_t(sum.b / sum.a), uint8_t(sum.a / count)};
  }

  Bitmap bitmap_;
  Filter filter_;
};

struct TextureCache {
  std::map<std::string, TexturePtr, std::less<>> files;
  std::unordered_map<std::string, std::weak_ptr<const Texture>> bySvg;

  void ForgetDead() {
    std::erase_if(bySvg, [](const auto& entry) { return entry.second.expired(); });
  }
};

}  // namespace

Texture::Texture() { ++liveTextures; }
Texture::~Texture() { --liveTextures; }
int Texture::Count() { return liveTextures; }

TexturePtr Texture::Load(std::string_view name) {
  auto& files = RunState<TextureCache>().files;
  if (const auto found = files.find(name); found != files.end()) return found->second;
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
  if (cache.bySvg.size() > 2 * size_t(liveTextures)) cache.ForgetDead();
  auto texture = std::make_shared<SvgTexture>(svg, std::string_view(svg).substr(0, kQuotedLength));
  cache.bySvg[std::move(svg)] = texture;
  return texture;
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
  std::erase_if(cache.files, [](const auto& entry) { return entry.second.use_count() == 1; });
  cache.ForgetDead();
}

}  // namespace zorva
