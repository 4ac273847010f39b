/*
 * Keeps the outline switch, color and size in the material properties of the sprite renderer on
 * the same object: on at activation, rewritten each frame, off at deactivation.
 */
#pragma once

#include "platform/graphics/renderers.h"

namespace zorva {

/// Outlines its object's sprite for as long as it is switched on.
class SpriteOutline : public Component {
 public:
  Color color = kWhite;
  int outlineSize = 1;

 private:
  void OnActivated() override {
    spriteRenderer = GetComponent<SpriteRenderer>();
    UpdateOutline(true);
  }
  // Written again each frame, so a change to color or outlineSize takes effect while the outline
  // is on.
  void OnFrame() override { UpdateOutline(true); }
  void OnDeactivated() override { UpdateOutline(false); }

  void UpdateOutline(bool outlined) {
    if (!spriteRenderer) return;
    MaterialProperties& properties = spriteRenderer->properties;
    properties.floats["_Outline"] = outlined ? 1 : 0;
    properties.colors["_OutlineColor"] = color;
    properties.floats["_OutlineSize"] = float(outlineSize);
  }

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace zorva
