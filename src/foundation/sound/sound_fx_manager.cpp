/*
 * Plays effects on a ring of pooled voices and keeps their switch and volume in the store. A
 * request passes the switch, has its volume resolved and takes a voice from `GetFreeAudioSource`,
 * which may cut off a busy one when none is free. Loops are treated apart: with effects off they
 * are still started but paused, so that `TurnOn` can bring them back.
 */
#include "foundation/sound/sound_fx_manager.h"

#include "ads/ad_mob_controller.h"
#include "platform/random.h"

namespace zorva {
namespace {

constexpr float kHighestRandomPitch = 1.65f;
constexpr float kRandomPitchSpan = 0.75f;
// A fade from volume 1 lasts 8 seconds, one from 0.5 lasts 4.
constexpr float kFadePerSecond = 0.125f;

using Voices = std::vector<Ref<PooledAudioSource>>;

/// The first slot from `start` on, wrapping, whose voice is `wanted`; `start` itself when none is.
size_t FirstFrom(const Voices& voices, size_t start, bool (*wanted)(const PooledAudioSource&)) {
  // With 32 voices and a start of 31, the second step looks at slot 0. The list must not be empty,
  // since the slot is a remainder of its size.
  for (size_t step = 0; step < voices.size(); ++step) {
    const size_t slot = (start + step) % voices.size();
    if (wanted(*voices[slot])) return slot;
  }
  return start % voices.size();
}

bool IsFree(const PooledAudioSource& voice) { return voice.isAvailable; }
bool IsOneShot(const PooledAudioSource& voice) { return !voice.audioSource->loop; }

void Restart(AudioSource& source, float volume, bool loop) {
  source.loop = loop;
  source.pitch = 1;
  source.volume = volume;
  source.Play();
}

}  // namespace

SoundFxManager::SoundFxManager() { Listen(kOnSoundVolumePercent, &SoundFxManager::OnSoundVolumeChanged); }

void SoundFxManager::OnCreate() {
  const std::string stored = sound_settings::SwitchText(kSoundIsOnKey);
  mIsOn = stored == sound_settings::kOn;
  Log("SoundFxManager soundIsOn={} mIsOn={}", stored, mIsOn);
  // A second instance leaves here, before it makes voices of its own.
  if (!SurviveAsSingleton(mInstance, *this)) {
    Log("Destroying SoundFXManager");
    return;
  }
  currentAudioSourceIndex = 0;
  if (audioSources.empty()) MakeVoices();
  globalVolume = sound_settings::Volume(kSoundVolumeKey, 1);
}

void SoundFxManager::OnStart() {
  musicAudioSource = GetComponent<AudioSource>();
  Log("audioSource={}", musicAudioSource ? musicAudioSource->Name() : "");
}

void SoundFxManager::MakeVoices() {
  for (int i = 0; i < kVoiceCount; ++i) {
    auto& voice = Object().AddChild("PooledAudioSource").Add<PooledAudioSource>();
    voice.Init();
    audioSources.push_back(voice);
  }
}

void SoundFxManager::Play(const AudioClip& clip, float volume, float pitch) {
  if (!mIsOn || !clip) return;
  PooledAudioSource& voice = GetFreeAudioSource();
  // Both are set before `PlayOnly`, which leaves volume and pitch as it finds them.
  voice.audioSource->volume = Resolve(volume);
  voice.audioSource->pitch = pitch;
  voice.PlayOnly(clip);
}

// These draw their number with effects off too, so that the switch has no say in the rest of a seeded run.

void SoundFxManager::PlayRandomPitch(const AudioClip& clip, bool shouldRandomizePitch, float volume) {
  // A draw of 0 gives pitch 1.65 and one of 0.75 gives 0.9, so the pitch stays between these.
  Play(clip, volume, shouldRandomizePitch ? kHighestRandomPitch - Random::Range(0.0f, kRandomPitchSpan) : 1);
}

void SoundFxManager::PlayRandomPitch(const AudioClip& clip, float min, float max, float /*dampen*/,
                                     float volume) {
  Play(clip, volume, Random::Range(min, max));
}

void SoundFxManager::Play(const Ref<AudioSource>& audioSourceToPlay, float volume) {
  if (mIsOn && audioSourceToPlay) Restart(*audioSourceToPlay, Resolve(volume), false);
}

void SoundFxManager::Loop(const Ref<AudioSource>& audioSource, float volume) {
  if (audioSource) Restart(*audioSource, volume, true);
}

Ref<PooledAudioSource> SoundFxManager::Loop(const AudioClip& audioClipToPlay, float volume) {
  if (!audioClipToPlay) return nullptr;
  PooledAudioSource& voice = GetFreeAudioSource();
  voice.Loop(audioClipToPlay, Resolve(volume));
  // The voice keeps its clip and loop flag while paused, and by these `TurnOn` finds it again.
  if (!mIsOn) voice.Pause(true);
  return voice;
}

void SoundFxManager::StopAllSounds() {
  for (const auto& voice : audioSources) voice->Stop();
}

void SoundFxManager::FadeOut(const AudioClip& audioClip) {
  if (!audioClip) return;
  for (const auto& voice : audioSources) {
    if (voice->audioSource->clip == audioClip) Run(FadeOutRoutine(voice));
  }
}

// The voice is taken by value, because the routine resumes in later frames, when the caller's loop
// variable is gone.
Routine SoundFxManager::FadeOutRoutine(Ref<PooledAudioSource> voice) {
  while (voice->audioSource->volume > 0) {
    voice->audioSource->volume -= kFadePerSecond * Time::Delta();
    co_await NextFrame();
  }
  voice->Stop();
}

Ref<PooledAudioSource> SoundFxManager::GetAudioSourcePlaying(const AudioClip& audioClip) const {
  for (const auto& voice : audioSources) {
    // The clip alone proves nothing, as a stopped voice holds on to it for a while.
    if (!voice->isAvailable && voice->audioSource->clip == audioClip) return voice;
  }
  return nullptr;
}

PooledAudioSource& SoundFxManager::GetFreeAudioSource() {
  if (audioSources.empty()) MakeVoices();
  size_t slot = FirstFrom(audioSources, size_t(currentAudioSourceIndex), IsFree);
  // With no free voice the first search returns the cursor's own slot, which may hold a loop. Say
  // the cursor is 5, slot 5 loops and slot 6 plays a one-shot: slot 6 is taken and the cursor
  // moves to 7. If every voice loops, this search also ends on slot 6, and that loop is replaced.
  if (!IsOneShot(*audioSources[slot])) slot = FirstFrom(audioSources, slot + 1, IsOneShot);
  currentAudioSourceIndex = int32_t((slot + 1) % audioSources.size());
  return *audioSources[slot];
}

void SoundFxManager::SetGlobalVolume(float volume) {
  StoreVolume(volume);
  AdMobController::SetSoundVolume(volume);
}

void SoundFxManager::OnSoundVolumeChanged(int percent) { StoreVolume(sound_settings::FromPercent(percent)); }

void SoundFxManager::StoreVolume(float volume) {
  // Counts for sounds started from now on; voices already playing keep the volume they were given.
  globalVolume = volume;
  Store::SetFloat(kSoundVolumeKey, volume);
}

void SoundFxManager::TurnOn(bool shouldTurnOn) {
  mIsOn = shouldTurnOn;
  for (const auto& voice : audioSources) {
    // One-shots are left to run out. Voices that were stopped have lost their loop flag, so
    // turning effects on doesn't revive them.
    if (voice->IsLooping()) voice->Pause(!mIsOn);
  }
  sound_settings::StoreSwitch(kSoundIsOnKey, mIsOn);
  AdMobController::SetSoundVolume(mIsOn ? globalVolume : 0);
}

void SoundFxManager::PlayMusic() {
  if (!musicAudioSource || musicAudioSource->IsPlaying()) return;
  musicAudioSource->volume = globalVolume;
  musicAudioSource->Play();
}

void SoundFxManager::StopMusic() {
  if (musicAudioSource && musicAudioSource->IsPlaying()) musicAudioSource->Stop();
}

}  // namespace zorva
