#pragma once

#include "foundation/sound/sound_fx_manager.h"

namespace zorva {

/// Plays a clip or an audio source through the effects player. A scene without one stays silent.
void PlayEffect(const auto& sound) {
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->Play(sound);
}

}  // namespace zorva
