#pragma once

#include "foundation/game_manager.h"
#include "platform/audio.h"

/// The switch behind the sound buttons shown during play. Off, it silences every scene until the app ends.
namespace zorva::master_sound {

inline bool IsOn() { return GameManager::instance->isMusicOn; }

inline void TurnOn(bool on) {
  GameManager::instance->isMusicOn = on;
  AudioListener::SetVolume(on ? 1 : 0);
}

}  // namespace zorva::master_sound
