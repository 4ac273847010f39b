#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/output.h"
#include "platform/audio/voice.h"

namespace zorva {

/// Keeps one of the device's voices for each source that can be heard, and none for the others.
class Mixer {
 public:
  explicit Mixer(Output::Kind kind) : output_(kind) {}

  /// Starts, adjusts and ends voices so that exactly these sound.
  void Play(std::span<const Sounding> audible);
  /// The take has reached the end of its clip.
  void LetRingOut(uint64_t take);
  void DropUnusedBuffers();

  int VoiceCount() const { return int(voices_.size() + dying_.size()); }
  Output& Device() { return output_; }

 private:
  struct Decoded {
    std::weak_ptr<AudioClip::Data> clip;
    std::shared_ptr<SoundBuffer> buffer;
  };

  /// Nothing for a clip that is long enough to stream.
  std::shared_ptr<SoundBuffer> Decode(const std::shared_ptr<AudioClip::Data>& clip);

  // First, so that it outlasts the buffers and voices.
  Output output_;
  std::map<std::string, Decoded> decoded_;
  std::map<uint64_t, std::unique_ptr<Voice>> voices_;
  std::vector<std::unique_ptr<Voice>> dying_;
};

}  // namespace zorva
