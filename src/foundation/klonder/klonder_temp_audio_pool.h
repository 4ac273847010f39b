#pragma once

#include <vector>

#include "platform/audio.h"

namespace zorva {

/// A positional one-shot, which switches itself off once it has played.
class KlonderTempAudio : public Component {
 public:
  void PlayClip(const AudioClip& clip, Vec3 point, const AudioSource& original, float volume, float pitch);

 private:
  void OnCreate() override { source_ = Object().Add<AudioSource>(); }
  void OnFrame() override;

  Ref<AudioSource> source_;
};

/// A scene's sources for positional impacts. The effects switch has no say over them.
class KlonderTempAudioPool : public Component {
 public:
  static inline auto& TempAudioPoolSize = PerRun(100);
  static inline Ref<KlonderTempAudioPool> Instance;

  /// Makes the pool, unless the scene has one.
  static void Create();
  void Initialize();

  /// Plays with the settings of `original`. Nothing plays while every source is busy.
  void PlayClip(const AudioClip& clip, Vec3 point, const AudioSource& original, float volume, float pitch);

  /// Adds a source with the settings and position of `original` to `g`.
  static AudioSource& GetAudioSourceCopy(const AudioSource& original, SceneObject& g);
  static void GetAudioSourceCopy(const AudioSource& original, AudioSource& target);

 private:
  std::vector<Ref<KlonderTempAudio>> sources_;
  size_t lastUsed_ = 0;
};

}  // namespace zorva
