#pragma once

#include "platform/graphics/particle_system.h"

namespace zorva {

/// The sparks and the soft lights that drift over the level's background.
class GlowBgrController : public Component {
 public:
  Ref<ParticleSystem> glowParticleSystem, bgrLightParticleSystem;
  Color startColor = kWhite;
  bool isEnabled = true;

  /// A white `bgrColor` leaves the lights as they are.
  void SetColor(Color color, Color bgrColor) {
    glowParticleSystem->startColor = startColor = color;
    glowParticleSystem->SetTime(kGlowHeadStart);
    if (bgrColor != kWhite) bgrLightParticleSystem->startColor = bgrColor;
  }

  /// Switches the two emitters, not this component.
  void SetEnabled(bool enabled) {
    isEnabled = enabled;
    glowParticleSystem->Object().SetActive(enabled);
    bgrLightParticleSystem->Object().SetActive(enabled);
  }

  /// The lights drift on through a rebuild.
  void Restart() {}

 private:
  static constexpr float kGlowHeadStart = 5;
};

}  // namespace zorva
