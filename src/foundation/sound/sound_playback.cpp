/*
 * Feeds clips to the shared effects player: loops whose voices are kept for stopping, random
 * one-shots that each schedule a successor, and a button's click.
 */
#include "foundation/sound/sound_playback.h"

#include "platform/random.h"

namespace zorva {

void LoopingSoundPlayback::OnStart() {
  if (shouldAutostart) Play();
}

void LoopingSoundPlayback::Play() {
  // A slot that still holds a voice is skipped, so a repeated `Play` doesn't double the loop.
  for (size_t i = 0; i < std::min(sounds.size(), audioSources.size()); ++i) {
    if (!audioSources[i]) audioSources[i] = SoundFxManager::mInstance->Loop(sounds[i], 1);
  }
}

void LoopingSoundPlayback::Stop() {
  for (auto& voice : audioSources) {
    if (voice) voice->Stop();
    voice = nullptr;
  }
}

void RandomDelaySoundPlayback::OnStart() {
  // Each `PlaySound` renews itself, so 3 clips make 4 chains with the initial one below.
  for (size_t i = 0; i < sounds.size(); ++i) ScheduleSound();
  Schedule(&RandomDelaySoundPlayback::PlaySound, initialDelayInSeconds);
}

void RandomDelaySoundPlayback::PlaySound() {
  if (sounds.empty()) return;
  SoundFxManager::mInstance->Play(Random::Pick(sounds));
  ScheduleSound();
}

void RandomDelaySoundPlayback::ScheduleSound() {
  Schedule(&RandomDelaySoundPlayback::PlaySound, Random::Range(minDelayInSeconds, maxDelayInSeconds));
}

void WuxSoundPlayer::PlayClickSound() {
  if (soundFXManager) soundFXManager->Play(soundEffect ? soundEffect : soundFXManager->buttonClickSound);
}

}  // namespace zorva
