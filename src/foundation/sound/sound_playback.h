#pragma once

#include <vector>

#include "foundation/sound/sound_fx_manager.h"

namespace zorva {

/// Keeps clips looping on the effects player's voices. They go on after its scene has gone.
class LoopingSoundPlayback : public Component {
 public:
  std::vector<AudioClip> sounds;
  /// For each clip the voice that loops it, if any.
  std::vector<Ref<PooledAudioSource>> audioSources;
  bool shouldAutostart = true;

  void Play();
  void Stop();

 private:
  void OnCreate() override { audioSources.assign(sounds.size(), nullptr); }
  void OnStart() override;
};

/// Plays random clips of its list at random intervals, the more often the more clips it has.
class RandomDelaySoundPlayback : public Component {
 public:
  std::vector<AudioClip> sounds;
  float minDelayInSeconds = 5;
  float maxDelayInSeconds = 5;
  float initialDelayInSeconds = 0;

  void PlaySound();

 private:
  void OnStart() override;

  void ScheduleSound();
};

/// A button's sound: its own clip, or else the standard click.
class WuxSoundPlayer : public Component {
 public:
  Ref<SoundFxManager> soundFXManager;
  AudioClip soundEffect;

  void PlayClickSound();

 private:
  void OnStart() override { soundFXManager = SoundFxManager::mInstance; }
};

}  // namespace zorva
