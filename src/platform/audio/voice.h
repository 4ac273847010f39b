#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/clip_data.h"

namespace zorva {

/// What one audible source sounds like in this frame.
struct Sounding {
  uint64_t take = 0;
  std::shared_ptr<AudioClip::Data> clip;
  /// In seconds. Only a voice's start goes by it.
  double position = 0;
  float gain = 1;
  float pitch = 1;
  /// From -1 on the left to 1 on the right.
  float pan = 0;
  bool loop = false;
};

/// Samples that the device holds.
class SoundBuffer {
 public:
  SoundBuffer(const SoundFormat& format, std::span<const float> samples);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  unsigned Id() const { return id_; }

 private:
  unsigned id_ = 0;
};

/// One of the device's voices, playing one take.
class Voice {
 public:
  /// Plays `whole`, or without it streams the clip from its file.
  Voice(const Sounding& sound, std::shared_ptr<SoundBuffer> whole);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Follow(const Sounding& sound);
  /// The device ramps the gain down, where a plain stop would click.
  void FadeOut();
  /// Lets a one-shot play to its end; the device is always a little behind the sources' clock.
  void RingOut();
  /// Called once a frame after either of those: true when nothing is left to hear.
  bool HasDiedAway();

 private:
  void Refill(bool loop);
  bool IsPlaying() const;

  unsigned id_ = 0;
  std::shared_ptr<SoundBuffer> whole_;
  std::optional<SoundReader> stream_;
  std::deque<SoundBuffer> queued_;
  std::optional<int> fadeFramesLeft_;
};

}  // namespace zorva
