#pragma once

#include "platform/canvas.h"
#include "platform/graphics/renderers.h"

namespace zorva {

/// Runs once through a sprite sheet, from its lower left, on the renderer's shared material: all that share
/// it blink together. It switches itself off when the sheet has no cells.
class BlinkAnimation : public Component {
 public:
  bool shouldBlink = false;
  int columns = 2;
  int rows = 2;
  float rate = 10;  ///< A cell shows for one physics step more than this.
  float delay = 10;
  int index = 0;

  void Blink();

 private:
  void OnStart() override;
  void OnFixedStep() override;

  bool CheckSheet();
  MaterialProperties::TextureSlot& Sheet();
};

/// Cross-fades its object's renderer to another texture.
class CrossFade : public Component {
 public:
  TexturePtr newTexture;
  Vec2 newOffset{0}, newTiling{0};
  float BlendSpeed = 3;  ///< Whole fades a second.
  bool trigger = false;
  float fader = 0;

  void CrossFadeTo(TexturePtr texture, Vec2 offset, Vec2 tiling);

 private:
  void OnFrame() override;

  Material& OwnMaterial() { return GetComponent<Renderer>()->OwnMaterial(); }
};

/// Lets a slider set the strength of its object's sprite outline.
class OutlineTest : public Component {
 public:
  void OnChange(const Slider& slider) {
    GetComponent<SpriteRenderer>()->properties.floats["_Outline"] = slider.Value();
  }
};

}  // namespace zorva
