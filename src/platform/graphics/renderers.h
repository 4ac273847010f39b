#pragma once

#include <string>

#include "platform/graphics/painter.h"
#include "platform/scene.h"

namespace zorva {

/// Something drawn in the world while it is enabled: by sorting layer, then order, then from far to near.
/// Below a canvas it is drawn by that canvas instead, in its units and in hierarchy order.
class Renderer : public Drawable {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  /// May be empty, and may be shared with other renderers.
  MaterialPtr sharedMaterial;
  /// This renderer's property block; it wins over the material.
  MaterialProperties properties;

  /// A material of this renderer's own, copied from the shared one when first asked for.
  Material& OwnMaterial();

  virtual Rect LocalBounds() const = 0;
  Bounds WorldBounds() const;

 protected:
  // A property from the block, else from the material.
  std::optional<float> FloatProperty(std::string_view name) const;
  std::optional<Color> ColorProperty(std::string_view name) const;
  const MaterialProperties::TextureSlot* TextureProperty(std::string_view name) const;
  /// Sets the painter's blending from the material, and gives the colour to multiply by.
  Color ApplyMaterial(Painter& painter) const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  std::weak_ptr<Material> ownMaterial_;
};

class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)), color(tint) {}

  Sprite sprite;
  Color color;
  /// When set, the sprite is stretched to this size around its pivot, and its border keeps its own.
  std::optional<Vec2> size;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

 private:
  void DrawOutline(Painter& painter, float alpha) const;
  void DrawLayer(Painter& painter, const MaterialProperties::TextureSlot* slot, Color tint) const;
};

/// Text in the world, aligned to its object's origin.
class TextMesh : public Renderer {
 public:
  std::string text;
  TextStyle style{.size = 0.5f};
  Color color = kWhite;
  /// Lines wrap at this width when it is above 0.
  float width = 0;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

 private:
  Rect Box() const;
};

}  // namespace zorva
