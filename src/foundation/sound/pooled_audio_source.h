#pragma once

#include "platform/audio.h"

namespace zorva {

/// One voice of the effects player.
class PooledAudioSource : public Component {
 public:
  Ref<AudioSource> audioSource;
  bool isAvailable = true;
  /// Inert: the choice of a voice does not look at it.
  bool allowInterrupt = true;

  void Init();

  void Play(const AudioClip& clip, float volume = 1);
  /// Once, at the pitch and volume that the caller has set on the source.
  void PlayOnly(const AudioClip& clip);
  void Loop(const AudioClip& clip, float volume);
  void Pause(bool shouldPause);
  void Stop();
  bool IsLooping() const;

  /// Frees the voice. It is due a little after each one-shot.
  void OnDonePlaying();

 private:
  void OnCreate() override { isAvailable = true; }

  void Start(const AudioClip& clip, bool loop);
};

}  // namespace zorva
