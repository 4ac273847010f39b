/*
 * Animates textures through material slots in two ways. The sheet blink sets its tiling once at
 * start, and a countdown in physics steps then moves the offset from cell to cell. The cross-fade
 * parks the incoming texture in a second slot, raises the blend a little each frame and then hands
 * the texture over to the main slot.
 */
#include "screens/effects/material_effects.h"

#include "platform/clock.h"
#include "platform/log.h"

namespace zorva {
namespace {

constexpr const char* kMainTexture = "_MainTex";
constexpr const char* kSecondTexture = "_Texture2";
constexpr const char* kBlend = "_Blend";

}  // namespace

void BlinkAnimation::OnStart() {
  if (CheckSheet()) Sheet().scale = 1.0f / Vec2(columns, rows);
}

void BlinkAnimation::Blink() {
  shouldBlink = true;
  delay = rate;
}

void BlinkAnimation::OnFixedStep() {
  delay -= 1;
  if (delay >= 0 || !shouldBlink || !CheckSheet()) return;
  delay = rate;
  // With 2 by 2 cells the index runs 1, 2, 3 and wraps at 4, so a blink ends on cell 0. The 64-bit
  // product cannot overflow.
  if (++index >= int64_t{rows} * columns) {
    index = 0;
    shouldBlink = false;
  }
  Sheet().offset = Vec2(index % columns, index / columns) / Vec2(columns, rows);
}

bool BlinkAnimation::CheckSheet() {
  if (columns > 0 && rows > 0) return true;
  LogWarning("{}: a sheet of {} columns and {} rows has no cells", Object().Path(), columns, rows);
  SetEnabled(false);
  return false;
}

MaterialProperties::TextureSlot& BlinkAnimation::Sheet() {
  Renderer& renderer = *GetComponent<Renderer>();
  return (renderer.sharedMaterial ? *renderer.sharedMaterial : renderer.OwnMaterial()).textures[kMainTexture];
}

void CrossFade::CrossFadeTo(TexturePtr texture, Vec2 offset, Vec2 tiling) {
  newTexture = std::move(texture);
  newOffset = offset;
  newTiling = tiling;
  OwnMaterial().textures[kSecondTexture] = {newTexture, newOffset, newTiling};
  trigger = true;
}

void CrossFade::OnFrame() {
  if (!trigger) return;
  Material& material = OwnMaterial();
  fader += Time::Delta() * BlendSpeed;
  if (fader >= 1) {
    trigger = false;
    fader = 0;
    // The main slot takes the new texture in the frame that puts the blend back to 0, so the
    // picture does not jump.
    material.textures[kMainTexture] = {newTexture, newOffset, newTiling};
  }
  material.floats[kBlend] = fader;
}

}  // namespace zorva
