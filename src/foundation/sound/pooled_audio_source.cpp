/*
 * Carries one audio source through claim, playback and release. One-shots and loops both pass
 * through `Start`, which drops a pending release and marks the voice as taken. A one-shot then
 * schedules `OnDonePlaying`; a loop schedules nothing and holds its voice until it is stopped or
 * reused. `Init` must come first, as it adds the source that the rest dereference.
 */
#include "foundation/sound/pooled_audio_source.h"

namespace zorva {
namespace {

constexpr float kReleaseMargin = 0.5f;

}  // namespace

void PooledAudioSource::Init() { audioSource = Object().Add<AudioSource>(); }

void PooledAudioSource::Play(const AudioClip& clip, float volume) {
  audioSource->volume = volume;
  audioSource->pitch = 1;
  PlayOnly(clip);
}

void PooledAudioSource::PlayOnly(const AudioClip& clip) {
  Start(clip, false);
  // A clip of 2 seconds gives its voice back after 2.5.
  Schedule(&PooledAudioSource::OnDonePlaying, clip.Length() + kReleaseMargin);
}

void PooledAudioSource::Loop(const AudioClip& clip, float volume) {
  audioSource->volume = volume;
  audioSource->pitch = 1;
  Start(clip, true);
}

void PooledAudioSource::Pause(bool shouldPause) {
  if (shouldPause) {
    audioSource->Pause();
  } else {
    audioSource->Play();
  }
}

void PooledAudioSource::Stop() {
  isAvailable = true;
  // Without this, `IsLooping` would still hold for a stopped voice that keeps its clip.
  audioSource->loop = false;
  audioSource->Stop();
}

bool PooledAudioSource::IsLooping() const { return audioSource->clip && audioSource->loop; }

void PooledAudioSource::OnDonePlaying() {
  Stop();
  audioSource->clip = {};
  audioSource->pitch = 1;
}

void PooledAudioSource::Start(const AudioClip& clip, bool loop) {
  // When a collapse fills the pool, a knock's release would otherwise cut off the jingle that took its voice.
  Cancel(&PooledAudioSource::OnDonePlaying);
  isAvailable = false;
  audioSource->Stop();
  audioSource->clip = clip;
  audioSource->loop = loop;
  audioSource->Play();
}

}  // namespace zorva
