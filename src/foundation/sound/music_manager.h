#pragma once

#include <vector>

#include "foundation/sound/sound_settings.h"
#include "platform/audio.h"

namespace zorva {

/// The one music player: the looping audio source on its own object, behind a stored switch and volume.
class MusicManager : public Component {
 public:
  static constexpr float kDefaultVolume = 0.25f;

  /// The current clip has been started.
  static inline auto& mAudioHasBegin = PerRun(false);
  static inline auto& mIsOn = PerRun(true);

  std::vector<AudioClip> defaultMusicAudioClip;
  float globalVolume = 1;

  MusicManager();

  static Ref<MusicManager> GetInstance() { return mInstance; }
  static bool IsPlaying() { return mAudioHasBegin; }
  static bool IsOn() { return mIsOn; }
  Ref<AudioSource> GetAudioSource() const { return GetComponent<AudioSource>(); }
  /// None until the music has begun.
  AudioClip GetPlayingAudioClip() const;

  void TurnOn(bool shouldTurnOn, bool shouldSaveToPref);
  /// Starts the clip at `time` seconds, also when it is the one that plays.
  void SwapMusic(const AudioClip& musicClip, float time);
  void SwapToDefaultMusic();
  void StopMusic();

  /// Lowers the music slowly to silence, through swaps and scene loads, and then clears the clip.
  void FadeOutMusic();
  void StopFading() { fade_.Stop(); }

  void SetGlobalVolume(float volume);
  /// Ends a fade, and leaves the playing volume as it is.
  void OnMusicVolumeChanged(int percent);

 private:
  void OnCreate() override;
  void OnStart() override;

  void Cue(const AudioClip& clip, float time);
  Routine FadeOutRoutine();

  static inline Ref<MusicManager> mInstance;

  RoutineHandle fade_;
};

}  // namespace zorva
