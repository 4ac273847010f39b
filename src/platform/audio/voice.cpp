#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

namespace zorva {
namespace {

// Two seconds are queued ahead, which outlasts any scene load.
constexpr int kChunksPerSecond = 8;
constexpr size_t kChunksAhead = 16;
/// Long enough for the device to have mixed once more.
constexpr int kFadeFrames = 4;

ALint Property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

SoundBuffer::SoundBuffer(const SoundFormat& format, std::span<const float> samples) {
  alGenBuffers(1, &id_);
  alBufferData(id_, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               ALsizei(samples.size_bytes()), format.sampleRate);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &id_); }

Voice::Voice(const Sounding& sound, std::shared_ptr<SoundBuffer> whole) : whole_(std::move(whole)) {
  alGenSources(1, &id_);
  alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  const auto firstFrame = int64_t(sound.position * sound.clip->Format().sampleRate);
  if (whole_) {
    alSourcei(id_, AL_BUFFER, ALint(whole_->Id()));
    alSourcei(id_, AL_SAMPLE_OFFSET, ALint(firstFrame));
  } else {
    stream_.emplace(sound.clip->file).Seek(firstFrame);
  }
  Follow(sound);
  // A stream has started itself.
  if (whole_) alSourcePlay(id_);
}

Voice::~Voice() { alDeleteSources(1, &id_); }

void Voice::Follow(const Sounding& sound) {
  alSourcef(id_, AL_GAIN, sound.gain);
  alSourcef(id_, AL_PITCH, sound.pitch);
  alSource3f(id_, AL_POSITION, sound.pan, 0, -std::sqrt(std::max(0.0f, 1 - sound.pan * sound.pan)));
  if (whole_) {
    alSourcei(id_, AL_LOOPING, sound.loop);
  } else {
    Refill(sound.loop);
  }
}

void Voice::Refill(bool loop) {
  // Asked first: a voice that runs dry only after the unqueuing would be restarted on chunks it has played.
  const bool ranDry = !IsPlaying();
  for (ALint played = Property(id_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(id_, 1, &buffer);
    queued_.pop_front();
  }

  const int64_t chunkFrames = stream_->Format().sampleRate / kChunksPerSecond;
  while (queued_.size() < kChunksAhead) {
    std::vector<float> samples = stream_->Read(chunkFrames);
    if (samples.empty() && loop) {
      stream_->Seek(0);
      samples = stream_->Read(chunkFrames);
    }
    if (samples.empty()) break;
    const ALuint buffer = queued_.emplace_back(stream_->Format(), samples).Id();
    alSourceQueueBuffers(id_, 1, &buffer);
  }
  if (ranDry && !queued_.empty()) alSourcePlay(id_);
}

void Voice::FadeOut() {
  alSourcef(id_, AL_GAIN, 0);
  fadeFramesLeft_ = kFadeFrames;
}

void Voice::RingOut() {
  // A stream that used to loop has its beginning queued already.
  if (stream_) return FadeOut();
  alSourcei(id_, AL_LOOPING, AL_FALSE);
}

bool Voice::HasDiedAway() { return !IsPlaying() || (fadeFramesLeft_ && --*fadeFramesLeft_ < 0); }

bool Voice::IsPlaying() const { return Property(id_, AL_SOURCE_STATE) == AL_PLAYING; }

}  // namespace zorva
