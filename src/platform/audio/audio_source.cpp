/*
 * Keeps track of which sources play and how far they have got, and hands the audible ones to the
 * mixer if there is one. `Play` lists a source and `Advance` moves its position by real time, so
 * playback ends on time without a device. `Mix` then builds a fresh list of sounds from the
 * sources' present settings. The take number ties a source to its voice: a new number makes the
 * mixer start another.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/graphics/camera.h"

namespace zorva {
namespace {

constexpr float kInaudible = 0.0005f;
// Keeps the position moving forward, so that a pitch of zero or less can't hold a clip short of
// its end.
constexpr float kLowestPitch = 0.01f;
/// A placed sound is at full volume up to this far from the camera.
constexpr float kFullVolumeDistance = 12;

struct AudioState {
  std::vector<Ref<AudioSource>> playing;
  uint64_t lastTake = 0;
  float listenerVolume = 1;
  std::optional<Mixer> mixer;
};

AudioState& Audio() { return RunState<AudioState>(); }

float PitchOf(const AudioSource& source) { return std::max(kLowestPitch, source.pitch); }

/// Makes the sound come from its source's place, as far as the source asks for that.
void Place(Sounding& sound, const AudioSource& source) {
  const auto camera = source.spatialBlend > 0 ? FindObjectWithTag(Camera::kMainTag) : nullptr;
  if (!camera) return;
  const Vec3 offset = glm::inverse(camera->Rotation()) * (source.Object().Position() - camera->Position());
  // At distance 24 the nearness is 12 / 24 = 0.5, and a blend of 0.5 leaves 0.75 of the gain;
  // within 12 it stays 1.
  const float nearness = kFullVolumeDistance / std::max(glm::length(offset), kFullVolumeDistance);
  sound.gain *= Lerp(1.0f, nearness, source.spatialBlend);
  sound.pan = Lerp(0.0f, Normalized(offset).x, source.spatialBlend);
}

}  // namespace

void AudioSource::Play() {
  // A playing source restarts from the beginning. A paused one with the same clip keeps its
  // position, as does a stopped one given a time by SetPlayTime.
  if (state_ == State::Playing || (state_ == State::Paused && clip != started_)) Stop();
  if (!clip || !IsAlive() || !IsEnabled() || !Object().IsActive()) return;
  state_ = State::Playing;
  started_ = clip;
  take_ = ++Audio().lastTake;
  // A source stopped and played again before the next Advance is still listed; a second entry
  // would move it on twice.
  if (std::ranges::count(Audio().playing, Ref(*this)) == 0) Audio().playing.push_back(*this);
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  started_ = {};
}

void AudioSource::SetPlayTime(float seconds) {
  position_ = seconds > 0 ? std::min(seconds, clip.Length()) : 0;
  // Marks the jump, so the mixer starts another voice rather than following on with the old one.
  take_ = ++Audio().lastTake;
}

void AudioSource::OnActivated() {
  if (playOnCreate) Play();
}

bool AudioSource::Advance(double seconds) {
  position_ += seconds * PitchOf(*this);
  const double length = clip.Length();
  // A 2 s loop at 1.9 s moved on by 0.2 s continues at 0.1 s. A clip of no length skips the wrap
  // and ends at once, even when looping.
  if (loop && length > 0) position_ = std::fmod(position_, length);
  return position_ < length;
}

void AudioListener::SetVolume(float volume) { Audio().listenerVolume = Clamp01(volume); }

void AudioSystem::OpenDevice() { Audio().mixer.emplace(Output::Kind::SoundCard); }

void AudioSystem::OpenLoopback() { Audio().mixer.emplace(Output::Kind::Loopback); }

std::vector<float> AudioSystem::RenderLoopback(double seconds) {
  return Audio().mixer.value().Device().Render(RoundToInt(seconds * kLoopbackRate));
}

void AudioSystem::Advance(double realSeconds) {
  AudioState& audio = Audio();
  std::erase_if(audio.playing, [](const auto& source) { return !source || !source->IsPlaying(); });
  for (const auto& source : audio.playing) {
    if (source->Advance(realSeconds)) continue;
    // Otherwise the next Mix would miss this take and fade its voice out.
    if (audio.mixer) audio.mixer->LetRingOut(source->take_);
    source->Stop();
  }
}

void AudioSystem::Mix() {
  AudioState& audio = Audio();
  if (!audio.mixer) return;
  std::vector<Sounding> audible;
  for (const auto& source : audio.playing) {
    // A muted source loses its voice while its position keeps moving, so it comes back where it
    // would have been.
    if (!source || !source->IsPlaying() || source->mute) continue;
    Sounding sound{.take = source->take_,
                   .clip = source->clip.data_,
                   .position = source->position_,
                   .gain = Clamp01(source->volume) * audio.listenerVolume,
                   .pitch = PitchOf(*source),
                   .loop = source->loop};
    Place(sound, *source);
    if (sound.gain > kInaudible && source->clip.Length() > 0) audible.push_back(std::move(sound));
  }
  audio.mixer->Play(audible);
}

void AudioSystem::Suspend() {
  if (Audio().mixer) Audio().mixer->Play({});
}

void AudioSystem::UnloadUnused() {
  // Clips go first, because the mixer drops a buffer once its clip has expired.
  ForgetUnusedClips();
  if (Audio().mixer) Audio().mixer->DropUnusedBuffers();
}

int AudioSystem::VoiceCount() { return Audio().mixer ? Audio().mixer->VoiceCount() : 0; }

}  // namespace zorva
