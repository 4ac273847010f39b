/*
 * Finds, caches and reads sound files. Clips of one name share one data record while it is cached,
 * and its format is read when first asked for. An unreadable file ends up with zero frames and so
 * a length of 0.
 */
#include <sndfile.h>

#include <map>

#include "platform/audio/clip_data.h"
#include "platform/files.h"

namespace zorva {
namespace {

constexpr int kMaxChannels = 2;

struct ClipCache {
  std::map<std::string, std::shared_ptr<AudioClip::Data>, std::less<>> byName;
};

}  // namespace

SoundReader::SoundReader(const std::filesystem::path& file) : file_(nullptr, sf_close) {
  SF_INFO info{};
  file_.reset(sf_open(file.c_str(), SFM_READ, &info));
  // A file that was cut short claims to be endless.
  if (file_ && info.channels <= kMaxChannels && info.samplerate > 0 && info.frames != SF_COUNT_MAX) {
    // Reached by playable files alone; for others the format keeps its zero frames, which Seek and
    // Read test before touching the handle.
    format_ = {info.channels, info.samplerate, info.frames};
  }
}

void SoundReader::Seek(int64_t frame) {
  if (format_.frames > 0) sf_seek(file_.get(), frame, SEEK_SET);
}

std::vector<float> SoundReader::Read(int64_t frames) {
  if (format_.frames <= 0) return {};
  std::vector<float> samples(size_t(frames * format_.channels));
  // Trims to what was read: asking for 100 stereo frames with 40 left shrinks 200 samples to 80.
  samples.resize(size_t(sf_readf_float(file_.get(), samples.data(), frames) * format_.channels));
  return samples;
}

const SoundFormat& AudioClip::Data::Format() {
  // The result is kept even after a failure, so the file is tried once and warned about once.
  if (!format) {
    format = SoundReader(file).Format();
    if (format->frames <= 0) LogWarning("The sound {} can't be read and stays silent", name);
  }
  return *format;
}

AudioClip AudioClip::Load(std::string_view name) {
  auto& cache = RunState<ClipCache>().byName;
  auto found = cache.find(name);
  if (found == cache.end()) {
    found =
        cache.emplace(name, std::make_shared<Data>(Data{std::string(name), Resources::Require(name)})).first;
  }
  AudioClip clip;
  clip.data_ = found->second;
  return clip;
}

const std::string& AudioClip::Name() const {
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

float AudioClip::Length() const { return data_ ? float(data_->Format().Seconds()) : 0; }

void ForgetUnusedClips() {
  // A count of 1 is the cache's own reference.
  std::erase_if(RunState<ClipCache>().byName,
                [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace zorva
