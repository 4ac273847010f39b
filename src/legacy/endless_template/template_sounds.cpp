#include "legacy/endless_template/template_sounds.h"

#include "foundation/game_manager.h"

namespace zorva::inline Kestrava {

void MasterSoundSwitch::ToggleSound() {
  bool& isOn = GameManager::instance->isMusicOn;
  isOn = !isOn;
  ApplySound();
}

void MasterSoundSwitch::ApplySound() const {
  const bool isOn = GameManager::instance->isMusicOn;
  AudioListener::SetVolume(isOn ? 1 : 0);
  soundImage->sprite = soundSprite[isOn];
}

}  // namespace zorva::inline Kestrava
