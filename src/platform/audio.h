#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace zorva {

/// A sound of the assets, shared by all who load it. An empty clip stands for "none".
class AudioClip {
 public:
  AudioClip() = default;

  /// Decoded when first heard, and streamed when long. A missing file is an `EngineError`.
  static AudioClip Load(std::string_view name);

  /// Empty for no clip.
  const std::string& Name() const;
  /// In seconds.
  float Length() const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  struct Data;

 private:
  friend class AudioSystem;

  std::shared_ptr<Data> data_;
};

/// How a source sounds. Changes are heard from the end of the frame.
struct AudioSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnCreate = false;
  /// 0 sounds the same everywhere; 1 comes from the object's place, as the main camera hears it.
  float spatialBlend = 0;
};

/// Plays one clip at a time, and stops when switched off. Whether it plays, and where in the clip, follows
/// the app's real-time clock, so the game behaves the same with and without a sound card.
class AudioSource : public Component, public AudioSettings {
 public:
  AudioClip clip;

  /// From the start or the time last set; after a pause, from where it paused.
  void Play();
  void Pause();
  void Stop();
  /// Giving a source another clip silences it.
  bool IsPlaying() const { return state_ == State::Playing && clip == started_; }

  /// The position in the clip, in seconds.
  float PlayTime() const { return float(position_); }
  void SetPlayTime(float seconds);

 private:
  friend class AudioSystem;

  enum class State { Stopped, Playing, Paused };

  void OnActivated() override;
  void OnDeactivated() override { Stop(); }

  /// False once the clip has played to its end.
  bool Advance(double seconds);

  State state_ = State::Stopped;
  AudioClip started_;
  double position_ = 0;
  /// Tells the mixer one unbroken stretch of playing from the next.
  uint64_t take_ = 0;
};

class AudioListener {
 public:
  /// Multiplies every source's volume.
  static void SetVolume(float volume);
};

}  // namespace zorva
