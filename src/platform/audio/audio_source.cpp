#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace zorva {
namespace {

struct Playing {
  std::vector<Ref<AudioSource>> sources;
  float listenerVolume = 1;
};

}  // namespace

void AudioSource::Play() {
  if (state_ == State::Playing) Stop();
  if (!clip || !IsAlive() || !IsEnabled() || !Object().IsActive()) return;
  state_ = State::Playing;
  started_ = clip;
  auto& sources = RunState<Playing>().sources;
  if (std::ranges::count(sources, Ref(*this)) == 0) sources.push_back(*this);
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
}

void AudioSource::OnActivated() {
  if (playOnCreate) Play();
}

void AudioSource::Advance(double seconds) {
  position_ += seconds * pitch;
  const double length = clip.Length();
  if (position_ < length) return;
  if (loop && length > 0) {
    position_ = std::fmod(position_, length);
  } else {
    Stop();
  }
}

void AudioSystem::Advance(double realSeconds) {
  auto& sources = RunState<Playing>().sources;
  std::erase_if(sources, [](const auto& source) { return !source || !source->IsPlaying(); });
  for (const auto& source : sources) source->Advance(realSeconds);
}

float AudioListener::Volume() { return RunState<Playing>().listenerVolume; }

void AudioListener::SetVolume(float volume) { RunState<Playing>().listenerVolume = Clamp01(volume); }

}  // namespace zorva
