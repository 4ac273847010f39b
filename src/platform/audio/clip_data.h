#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"

struct sf_private_tag;

namespace zorva {

/// The shape of a sound file. One that can't be played has no frames.
struct SoundFormat {
  int channels = 1;
  int sampleRate = 1;
  int64_t frames = 0;

  double Seconds() const { return double(frames) / sampleRate; }
};

/// Decodes a mono or stereo sound file, piece by piece.
class SoundReader {
 public:
  explicit SoundReader(const std::filesystem::path& file);

  const SoundFormat& Format() const { return format_; }
  void Seek(int64_t frame);
  /// Interleaved samples of the next frames; fewer at the end of the file.
  std::vector<float> Read(int64_t frames);

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  SoundFormat format_;
};

/// What the copies of a clip share. Loading only finds the file: a scene names far more clips than it plays.
struct AudioClip::Data {
  std::string name;
  std::filesystem::path file;
  std::optional<SoundFormat> format;

  /// A damaged file gives one warning, and a clip of no length.
  const SoundFormat& Format();
};

/// Drops from the cache the clips that nobody else holds.
void ForgetUnusedClips();

}  // namespace zorva
