#pragma once

#include <array>
#include <variant>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/graphics/text/font.h"

namespace zorva {

/// Plain white.
struct SolidPicture {
  bool operator==(const SolidPicture&) const = default;
};

/// A texture at one size.
struct TexturePicture {
  TexturePtr texture;
  Vec2i size{0};
  Vec2i margin{0};  ///< The pixels on either side that are not needed.
  bool silhouette = false;

  bool operator==(const TexturePicture&) const = default;
};

/// Names some pixels without making them.
using Picture = std::variant<SolidPicture, TexturePicture, GlyphPicture>;

/// Screen points: the lower left, lower right, upper left and upper right of what is shown.
using Corners = std::array<Vec2, 4>;

struct Quad {
  Picture picture;
  Rect part;  ///< As a share of the picture.
  Corners corners;
  /// Multiplied by its alpha already; with an alpha of 0 it adds light.
  Color32 color;
  Rect clip;

  bool operator==(const Quad&) const = default;
};

/// All that a frame shows, from the back. Equal lists give equal pixels.
struct DrawList {
  Vec2i screenSize{0};
  Color32 background{0, 0, 0, 255};
  std::vector<Quad> quads;

  bool operator==(const DrawList&) const = default;
};

}  // namespace zorva
