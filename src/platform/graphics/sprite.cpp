/*
 * Builds whole-texture sprites and looks up a material's main colour.
 */
#include "platform/graphics/sprite.h"

namespace zorva {

Sprite Sprite::Of(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
  // Measured before the move below empties `texture`.
  const Rect whole{Vec2(0), texture ? Vec2(texture->Size()) : Vec2(0)};
  return {std::move(texture), whole, pivot, pixelsPerUnit};
}

Color Material::MainColor() const {
  const auto found = colors.find("_Color");
  return found == colors.end() ? kWhite : found->second;
}

}  // namespace zorva
