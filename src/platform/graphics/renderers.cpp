/*
 * Turns sprites and world text into painter calls, coloured and textured by their material.
 * Property lookups share `FindProperty`, where the renderer's own block is asked before the shared
 * material. A sprite is drawn as outline, main layer and blended second layer, from back to front.
 * `ApplyMaterial` changes the painter's blending, so each `Draw` here sets it back before it
 * returns.
 */
#include "platform/graphics/renderers.h"

#include "platform/graphics/draw/stage.h"
#include "platform/graphics/text/text_layout.h"

namespace zorva {
namespace {

using TextureSlot = MaterialProperties::TextureSlot;

/// An outline is the shape itself, drawn behind it and moved in this many directions.
constexpr int kOutlineCopies = 8;
constexpr float kMaxTiles = 32;

template <class Map>
const typename Map::mapped_type* FindProperty(const Renderer& renderer, Map MaterialProperties::*kind,
                                              std::string_view name) {
  // Held as a pointer to the base type, so that block and material fit in one list. It may be
  // null.
  const MaterialProperties* material = renderer.sharedMaterial.get();
  for (const MaterialProperties* source : {&renderer.properties, material}) {
    if (!source) continue;
    if (const auto found = (source->*kind).find(name); found != (source->*kind).end()) return &found->second;
  }
  return nullptr;
}

/// Fills `area` with `part` of an endless tiling of the texture, in which each tile is 1 by 1.
void DrawTiled(Painter& painter, const TexturePtr& texture, Rect part, const Rect& area, Color color) {
  // Whole tiles look alike, so a start of 5.25 becomes 0.25. This keeps far offsets within the
  // tile limits.
  part.min = glm::fract(part.min);
  // A negative size puts `Max()` below `min`, so the lower of the two starts the loop.
  const Vec2 first = glm::floor(glm::max(glm::min(part.min, part.Max()), -kMaxTiles));
  const Vec2 end = glm::min(glm::max(part.min, part.Max()), kMaxTiles);
  const Vec2 textureSize = texture->Size();
  const Vec2 areaPerTile = area.size / part.size;
  for (float y = first.y; y < end.y; ++y) {
    for (float x = first.x; x < end.x; ++x) {
      const Vec2 tile(x, y);
      // Cuts the part at tile edges. From 0.25 with size 1.5, tile 0 gives 0.25 to 1 and tile 1
      // gives 1 to 1.75; over an area 3 wide, each piece covers 1.5. For a negative size, `size`
      // is negative too, and the texture is read backwards.
      const Vec2 from = glm::clamp(part.min, tile, tile + 1.0f);
      const Vec2 size = glm::clamp(part.Max(), tile, tile + 1.0f) - from;
      painter.DrawSprite({texture, {(from - tile) * textureSize, size * textureSize}},
                         {area.min + (from - part.min) * areaPerTile, size * areaPerTile}, color);
    }
  }
}

}  // namespace

Material& Renderer::OwnMaterial() {
  // Copies again if `sharedMaterial` has been replaced since the last call. The null test is
  // needed because an expired weak pointer also locks to null and would count as equal.
  if (!sharedMaterial || sharedMaterial != ownMaterial_.lock()) {
    sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
    ownMaterial_ = sharedMaterial;
  }
  return *sharedMaterial;
}

Bounds Renderer::WorldBounds() const {
  const Rect local = LocalBounds();
  // A mirrored sprite has a negative size, hence the absolute value. The box has no depth before
  // it is transformed.
  return Bounds{Vec3(local.Center(), 0), Vec3(glm::abs(local.size), 0)}.Transformed(Object().LocalToWorld());
}

std::optional<float> Renderer::FloatProperty(std::string_view name) const {
  const float* value = FindProperty(*this, &MaterialProperties::floats, name);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<Color> Renderer::ColorProperty(std::string_view name) const {
  const Color* value = FindProperty(*this, &MaterialProperties::colors, name);
  return value ? std::optional(*value) : std::nullopt;
}

const TextureSlot* Renderer::TextureProperty(std::string_view name) const {
  return FindProperty(*this, &MaterialProperties::textures, name);
}

Color Renderer::ApplyMaterial(Painter& painter) const {
  painter.additive = sharedMaterial && sharedMaterial->additive;
  return ColorProperty("_Color").value_or(kWhite);
}

void Renderer::OnActivated() { Stage::Current().Add(*this); }
void Renderer::OnDeactivated() { Stage::Current().Remove(*this); }

Rect SpriteRenderer::LocalBounds() const {
  return size ? Rect{-sprite.pivot * *size, *size} : sprite.LocalRect();
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Color tint = color * ApplyMaterial(painter);
  DrawOutline(painter, tint.a);
  DrawLayer(painter, TextureProperty("_MainTex"), tint);
  if (const TextureSlot* second = TextureProperty("_Texture2")) {
    DrawLayer(painter, second, tint.WithAlpha(tint.a * Clamp01(FloatProperty("_Blend").value_or(0))));
  }
  painter.additive = false;
}

void SpriteRenderer::DrawOutline(Painter& painter, float alpha) const {
  const float strength = Clamp01(FloatProperty("_Outline").value_or(0));
  if (strength == 0) return;
  // Multiplying by white with an alpha leaves the outline's colour and scales only its alpha.
  const Color outline = ColorProperty("_OutlineColor").value_or(kWhite) * kWhite.WithAlpha(alpha * strength);
  const float width = FloatProperty("_OutlineSize").value_or(1);

  const Mat4 transform = painter.transform;
  painter.silhouette = true;
  for (int copy = 0; copy < kOutlineCopies; ++copy) {
    const Vec3 offset = TurnAboutZ(360.0f * float(copy) / kOutlineCopies) * kRight * width;
    // The offset is applied after the transform, so `width` is in screen pixels and does not
    // change with the object's scale, rotation or perspective.
    painter.transform = glm::translate(Mat4(1), offset) * transform;
    DrawLayer(painter, TextureProperty("_MainTex"), outline);
  }
  painter.silhouette = false;
  painter.transform = transform;
}

void SpriteRenderer::DrawLayer(Painter& painter, const TextureSlot* slot, Color tint) const {
  if (slot) {
    // Turns pixels into shares of the texture: 64 pixels from 128 on, in a texture 256 wide, start
    // at 0.5 with size 0.25. A `scale` of 2 makes that 1 and 0.5. The sprite's border is not kept
    // on this path.
    const Vec2 textureSize = sprite.texture->Size();
    const Rect part{sprite.rect.min / textureSize * slot->scale + slot->offset,
                    sprite.rect.size / textureSize * slot->scale};
    DrawTiled(painter, slot->texture ? slot->texture : sprite.texture, part, LocalBounds(), tint);
  } else if (size) {
    // One nominal pixel of border is 1 / `pixelsPerUnit` local units, such as 0.01 at 100.
    painter.DrawSliced(sprite, LocalBounds(), tint, 1 / sprite.pixelsPerUnit);
  } else {
    painter.DrawSprite(sprite, LocalBounds(), tint);
  }
}

Rect TextMesh::Box() const {
  // A negative width counts as 0, which makes the box a point.
  const float boxWidth = std::max(width, 0.0f);
  return {{-boxWidth * LeadingShare(style.horizontal), 0}, {boxWidth, 0}};
}

Rect TextMesh::LocalBounds() const {
  const Rect bounds = LayOutText(text, style, Box().size).bounds;
  return {Box().min + bounds.min, bounds.size};
}

void TextMesh::Draw(Painter& painter) {
  painter.DrawText(text, style, Box(), color * ApplyMaterial(painter));
  painter.additive = false;
}

}  // namespace zorva
