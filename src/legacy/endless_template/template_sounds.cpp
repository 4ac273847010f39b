/*
 * Flips the master sound setting and refreshes its picture, both through ApplySound.
 */
#include "legacy/endless_template/template_sounds.h"

#include "foundation/sound/master_sound.h"

namespace zorva::inline Kestrava {

void MasterSoundSwitch::ToggleSound() {
  master_sound::TurnOn(!master_sound::IsOn());
  ApplySound();
}

void MasterSoundSwitch::ApplySound() const {
  const bool isOn = master_sound::IsOn();
  master_sound::TurnOn(isOn);
  // The flag is the index: false picks entry 0, true entry 1.
  soundImage->sprite = soundSprite[isOn];
}

}  // namespace zorva::inline Kestrava
