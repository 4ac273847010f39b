#pragma once

#include <cstdint>
#include <vector>

#include "foundation/sound/pooled_audio_source.h"
#include "foundation/sound/sound_settings.h"
#include "platform/audio.h"

namespace zorva {

/// The one player of sound effects: a pool of voices behind a stored switch and volume. With effects off,
/// or given no clip, the `Play` calls do nothing.
class SoundFxManager : public Component {
 public:
  static constexpr int kVoiceCount = 32;
  /// As a volume, stands for `globalVolume`.
  static constexpr float kGlobalVolume = -1;

  static inline Ref<SoundFxManager> mInstance;
  static Ref<SoundFxManager> GetInstance() { return mInstance; }

  AudioClip popupOpenSound;
  AudioClip joystickNavSound;
  AudioClip buttonClickSound;
  AudioClip menuSlidingSound;
  AudioClip scoreSound;
  float globalVolume = 1;
  /// Made on creation when left empty.
  std::vector<Ref<PooledAudioSource>> audioSources;
  int32_t currentAudioSourceIndex = 0;

  SoundFxManager();

  void Play(const AudioClip& clip, float volume = kGlobalVolume, float pitch = 1);
  void PlayRandomPitch(const AudioClip& clip, bool shouldRandomizePitch, float volume);
  /// `dampen` is inert.
  void PlayRandomPitch(const AudioClip& clip, float min, float max, float dampen, float volume);
  void PlayClickSound() { Play(buttonClickSound); }
  /// Plays the caller's own source once.
  void Play(const Ref<AudioSource>& audioSourceToPlay, float volume = kGlobalVolume);

  /// Loops the caller's own source, whatever the switch says.
  void Loop(const Ref<AudioSource>& audioSource, float volume);
  /// The voice that loops the clip, paused while effects are off; none for no clip.
  Ref<PooledAudioSource> Loop(const AudioClip& audioClipToPlay, float volume = kGlobalVolume);

  void StopAllSounds();
  void FadeOut(const AudioClip& audioClip);
  bool IsPlaying(const AudioClip& audioClip) const { return bool(GetAudioSourcePlaying(audioClip)); }
  Ref<PooledAudioSource> GetAudioSourcePlaying(const AudioClip& audioClip) const;

  /// A free voice if there is one, else a one-shot's, and a loop's only when every voice loops.
  PooledAudioSource& GetFreeAudioSource();

  void SetGlobalVolume(float volume);
  void OnSoundVolumeChanged(int percent);
  virtual void TurnOn(bool shouldTurnOn);
  bool IsOn() const { return mIsOn; }

  // The audio source on the manager's own object, if it has one.
  void PlayMusic();
  void StopMusic();

 private:
  void OnCreate() override;
  void OnStart() override;

  void MakeVoices();
  void StoreVolume(float volume);
  float Resolve(float volume) const { return volume == kGlobalVolume ? globalVolume : volume; }
  Routine FadeOutRoutine(Ref<PooledAudioSource> voice);

  bool mIsOn = true;
  Ref<AudioSource> musicAudioSource;
};

}  // namespace zorva
