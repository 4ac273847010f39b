/*
 * Runs the music from two shared flags: whether the player wants it, and whether the current clip
 * has been started. TurnOn is where playback starts, and it does so only while the second flag is
 * down. The swaps therefore lower that flag and cue their clip before they call it. Volume changes
 * are stored and, in most paths, passed on to the ads as well.
 */
#include "foundation/sound/music_manager.h"

#include "ads/ad_mob_controller.h"
#include "platform/random.h"

namespace zorva {
namespace {

// From the default volume of 0.25 a fade takes 25 seconds.
constexpr float kFadePerSecond = 0.01f;

}  // namespace

MusicManager::MusicManager() { Listen(kOnMusicVolumePercent, &MusicManager::OnMusicVolumeChanged); }

void MusicManager::OnCreate() {
  const std::string stored = sound_settings::SwitchText(kMusicIsOnKey);
  mIsOn = stored == sound_settings::kOn;
  Log("MusicManager musicIsOn={}", stored);
  // A duplicate leaves here, before it reads the stored volume.
  if (!SurviveAsSingleton(mInstance, *this)) {
    Log("MusicManager Destroying new instance");
    return;
  }
  Log("MusicManager Assigning instance");
  globalVolume = sound_settings::Volume(kMusicVolumeKey, kDefaultVolume);
}

void MusicManager::OnStart() {
  Log("MusicManager Start");
  if (mIsOn) TurnOn(true, true);
}

AudioClip MusicManager::GetPlayingAudioClip() const {
  const auto source = GetAudioSource();
  return mAudioHasBegin && source ? source->clip : AudioClip();
}

void MusicManager::TurnOn(bool shouldTurnOn, bool shouldSaveToPref) {
  Log("MusicManager::TurnOn {} mAudioHasBegin={}", shouldTurnOn, mAudioHasBegin);
  mIsOn = shouldTurnOn;
  if (shouldSaveToPref) sound_settings::StoreSwitch(kMusicIsOnKey, mIsOn);
  if (!mIsOn) {
    StopMusic();
  } else if (!mAudioHasBegin) {
    mAudioHasBegin = true;
    if (const auto source = GetAudioSource(); source && source->clip) {
      source->volume = globalVolume;
      source->Play();
    }
  }
  AdMobController::SetMusicVolume(mIsOn ? globalVolume : 0);
}

void MusicManager::SwapMusic(const AudioClip& musicClip, float time) {
  // Lowers the started flag, without which TurnOn would not play the new clip. While music is off
  // the clip is only cued, ready for the next switch-on.
  StopMusic();
  Cue(musicClip, time);
  TurnOn(mIsOn, false);
}

void MusicManager::SwapToDefaultMusic() {
  // Stops the source directly, because StopMusic does nothing while the flag is down. With no
  // default clips, the clip already set is started again.
  GetAudioSource()->Stop();
  if (!defaultMusicAudioClip.empty()) Cue(Random::Pick(defaultMusicAudioClip), 0);
  mAudioHasBegin = false;
  TurnOn(mIsOn, false);
}

void MusicManager::Cue(const AudioClip& clip, float time) {
  AudioSource& source = *GetAudioSource();
  source.clip = clip;
  source.loop = true;
  source.volume = globalVolume;
  source.SetPlayTime(time);
}

void MusicManager::StopMusic() {
  if (!mAudioHasBegin) return;
  mAudioHasBegin = false;
  if (const auto source = GetAudioSource()) source->Stop();
}

void MusicManager::FadeOutMusic() {
  // Two fades at once would lower the volume twice as fast.
  StopFading();
  fade_ = Run(FadeOutRoutine());
}

Routine MusicManager::FadeOutRoutine() {
  const Ref<AudioSource> source = GetAudioSource();
  // A swap during the fade sets the volume back to the global one, and the loop goes on down from
  // there.
  while (source->volume > 0) {
    source->volume -= kFadePerSecond * Time::Delta();
    co_await NextFrame();
  }
  StopMusic();
  // With no clip left, turning the music on plays nothing until a swap cues another.
  source->clip = {};
}

void MusicManager::SetGlobalVolume(float volume) {
  if (const auto source = GetAudioSource()) source->volume = globalVolume = volume;
  Store::SetFloat(kMusicVolumeKey, globalVolume);
  AdMobController::SetMusicVolume(globalVolume);
}

void MusicManager::OnMusicVolumeChanged(int percent) {
  Log("MusicManager::OnMusicVolumeChanged {}", percent);
  // Reaches the source when a clip is next cued or started.
  globalVolume = sound_settings::FromPercent(percent);
  Store::SetFloat(kMusicVolumeKey, globalVolume);
  StopFading();
}

}  // namespace zorva
