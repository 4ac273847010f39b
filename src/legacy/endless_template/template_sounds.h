#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/canvas.h"

namespace zorva::inline Kestrava {

/// A part of the template's screens that clicks with the audio source on its own object.
class ClickingComponent : public Component {
 public:
  /// Subclasses take it on their first frame.
  Ref<AudioSource> sound;

 protected:
  void Click() {
    if (sound) sound->Play();
  }
};

/// The template's one switch for all sound, and the picture of it.
struct MasterSoundSwitch {
  Ref<Image> soundImage;
  /// Off, then on.
  std::array<Sprite, 2> soundSprite;

  void ToggleSound();
  /// Brings the master volume and the picture in line with the game state.
  void ApplySound() const;
};

}  // namespace zorva::inline Kestrava
