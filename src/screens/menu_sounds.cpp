/*
 * Plays menu effects and reads the two volumes, looking the sound managers up afresh on each call;
 * a volume without its manager reads 0.
 */
#include "screens/menu_sounds.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"

namespace zorva::menu_sounds {
namespace {

// The slot is a member pointer, so the clip is read only once a manager has been found.
void Play(AudioClip SoundFxManager::*slot) {
  if (SoundFxManager* sounds = SoundFxManager::mInstance.Get()) sounds->Play(sounds->*slot);
}

}  // namespace

void Click() { Play(&SoundFxManager::buttonClickSound); }
void Navigate() { Play(&SoundFxManager::joystickNavSound); }
void Slide() { Play(&SoundFxManager::menuSlidingSound); }
void PopUp() { Play(&SoundFxManager::popupOpenSound); }

float SoundVolume() { return SoundFxManager::mInstance ? SoundFxManager::mInstance->globalVolume : 0; }

float MusicVolume() {
  const auto music = MusicManager::GetInstance();
  return music ? music->globalVolume : 0;
}

}  // namespace zorva::menu_sounds
