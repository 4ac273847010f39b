#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace zorva {

/// Pixels in memory, row by row from the bottom.
struct Bitmap {
  Vec2i size{0};
  std::vector<Color32> pixels;

  static Bitmap Filled(Vec2i size, Color32 color);
  Color32& At(int x, int y) { return pixels[size_t(y) * size_t(size.x) + size_t(x)]; }
  Color32 At(int x, int y) const { return pixels[size_t(y) * size_t(size.x) + size_t(x)]; }

  enum class Channels { Rgb, Rgba };
  [[nodiscard]] bool SavePng(const std::filesystem::path& file, Channels channels = Channels::Rgba) const;
};

enum class Filter { Smooth, Point };

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture that never changes. Vector art is rasterised when it is first drawn, for the size it really has
/// on the screen, so a run that draws nothing pays nothing for it.
class Texture {
 public:
  /// An SVG file of the assets, shared by all who ask for it. A missing one is an `EngineError`.
  static TexturePtr Load(std::string_view name);
  /// SVG text with a width and a height; equal texts share one texture.
  static TexturePtr FromSvg(std::string svg);
  static TexturePtr FromBitmap(Bitmap bitmap, Filter filter = Filter::Smooth);
  /// How many textures are alive.
  static int Count();

  /// Lets go of the loaded files that nobody else holds.
  static void UnloadUnused();

  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The nominal size: the bitmap's, or the width and height that the SVG states.
  virtual Vec2i Size() const = 0;
  /// The pixels at the nominal size.
  Bitmap Pixels() const { return PixelsAt(Size(), Vec2i(0)); }
  /// The pixels stretched to `size`, less `margin` of them on either side.
  virtual Bitmap PixelsAt(Vec2i size, Vec2i margin) const = 0;
  /// The enlargement beyond which `PixelsAt` shows nothing new.
  virtual float MaxScale() const = 0;

 protected:
  Texture();
};

/// The edges of a picture that keep their size when it is stretched, in nominal pixels.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;

  static Border All(float width) { return {width, width, width, width}; }
  bool operator==(const Border&) const = default;
};

/// A part of a texture with a size in the world. One without a texture stands for "none".
struct Sprite {
  TexturePtr texture;
  Rect rect;         ///< In the texture's nominal pixels.
  Vec2 pivot{0.5f};  ///< As a share of `rect`.
  float pixelsPerUnit = 100;
  Border border;

  /// The whole of a texture.
  static Sprite Of(TexturePtr texture, float pixelsPerUnit = 100, Vec2 pivot = Vec2(0.5f));
  static Sprite Load(std::string_view name, float pixelsPerUnit = 100) {
    return Of(Texture::Load(name), pixelsPerUnit);
  }

  /// Its extent around the pivot, in world units.
  Rect LocalRect() const { return {-pivot * rect.size / pixelsPerUnit, rect.size / pixelsPerUnit}; }
  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

/// Named values that change how a renderer draws. These have an effect:
///
///     "_Color"                                      multiplies the renderer's colour
///     "_EmissionColor"                              particles are at least this bright
///     "_MainTex"                                    replaces the texture; its offset and scale pick a part
///     "_Texture2", "_Blend"                         a second texture, and how much of it shows
///     "_Outline", "_OutlineColor", "_OutlineSize"   an outline around the shape, its size in screen pixels
struct MaterialProperties {
  struct TextureSlot {
    TexturePtr texture;
    Vec2 offset{0};
    Vec2 scale{1};
  };

  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, TextureSlot, std::less<>> textures;
};

/// Properties that several renderers may share.
struct Material : MaterialProperties {
  std::string name;
  bool additive = false;  ///< Adds light to what is behind it.

  Color MainColor() const;
  void SetMainColor(Color color) { colors["_Color"] = color; }
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace zorva
