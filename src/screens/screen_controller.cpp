/*
 * Prepares what screens have in common as they open: camera fit, safe-area corners, time scale and
 * music. After that it reacts to the broadcasts the constructor subscribes to: a consent choice
 * rebuilds the ads, and a volume change is applied and stored. Pausing works through the time
 * scale that OnStart recorded.
 */
#include "screens/screen_controller.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/store.h"
#include "screens/fitting/fitted_shape.h"
#include "screens/menu_sounds.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/consent/policy_link.h"

namespace zorva {

ScreenController::ScreenController() {
  using ChoiceReceiver = void (ScreenController::*)(const std::string&);
  // OnGDPRChanged is overloaded, so the cast picks the one that takes the choice.
  Listen(kOnGDPRChanged, static_cast<ChoiceReceiver>(&ScreenController::OnGDPRChanged));
  Listen(kOnSoundVolumeChanged, &ScreenController::OnSoundVolumeChanged);
  Listen(kOnMusicVolumeChanged, &ScreenController::OnMusicVolumeChanged);
}

void ScreenController::OnCreate() {
  isInAppBrowserOpen = false;
  FitMainCamera();
  if (const auto camera = Camera::Main()) {
    const Rect safeArea = Display::SafeArea();
    bottomPosition = camera->ScreenToWorldPoint(safeArea.min);
    topPosition = camera->ScreenToWorldPoint({safeArea.min.x, safeArea.Max().y});
  }
  // The flag lasts for the run, so later screens leave the time alone.
  if (std::exchange(isFirstScene, false)) startupTime = Time::Today();
}

void ScreenController::FitMainCamera() { FitLandscapeShape(Camera::Main()); }

void ScreenController::OnStart() {
  isInAppBrowserOpen = false;
  // Set to 1 before it is read back, so a scene left while paused can't make 0 the scale that
  // Pause(false) restores.
  Time::SetScale(1);
  mOriginalTimeScale = Time::Scale();
  StartOwnMusic();
}

void ScreenController::StartOwnMusic() {
  const auto music = MusicManager::GetInstance();
  if (!music) return;
  Log("screenController.musicAudioClip={}", musicAudioClip.Name());
  if (!musicAudioClip) return;
  // The fade of a level that was left early would take this track down too.
  music->StopFading();
  // A track that already plays goes on across screens instead of starting over.
  if (musicAudioClip == music->GetPlayingAudioClip()) return;
  music->SwapMusic(musicAudioClip, 0);
  music->TurnOn(MusicManager::mIsOn, false);
}

void ScreenController::OnAppQuitting() {
  Store::Save();
  Log("ScreenController::OnAppQuitting saved the store");
}

void ScreenController::Pause(bool shouldPause) {
  Log("ScreenController shouldPause={}", shouldPause);
  isPaused = shouldPause;
  Time::SetScale(shouldPause ? 0 : mOriginalTimeScale);
}

void ScreenController::OnGDPRChanged() {
  Log("ScreenController::OnGDPRChanged");
  DisposeAllAds();
  HideBannerAd();
}

void ScreenController::OnGDPRChanged(const std::string&) {
  Log("OnGDPRChanged");
  HideBannerAd();
  // SetupAds requests only the ads that are missing, so the old ones must be disposed of first.
  // The overload without arguments removes ads and requests none.
  DisposeAllAds();
  SetupAds();
  ShowBannerAd(true);
}

void ScreenController::OnGDPRButtonClicked() {
  HideBannerAd();
  menu_sounds::Click();
  GDPRDialogController::CreateInstance(true);
}

void ScreenController::OpenPrivacyPolicy() {
  HideBannerAd();
  PolicyLink::OpenLink();
}

void ScreenController::OnSoundVolumeChanged(float value) {
  const float volume = value / kFullVolumePercent;
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->SetGlobalVolume(volume);
  // Stored even when no SoundFxManager exists, and as a share: a value equal to kFullVolumePercent
  // gives 1.
  Store::SetFloat(kSoundVolumeKey, volume);
  Log("globalSoundVolume={}", volume);
}

void ScreenController::OnMusicVolumeChanged(float value) {
  const float volume = value / kFullVolumePercent;
  Store::SetFloat(kMusicVolumeKey, volume);
  Log("globalMusicVolume={}", volume);
  if (const auto music = MusicManager::GetInstance()) music->SetGlobalVolume(volume);
}

void ScreenController::GetSoundVolumesFromPreference() {
  if (const auto music = MusicManager::GetInstance()) {
    // With nothing stored yet, the music volume is 1, the full level.
    music->SetGlobalVolume(Store::GetFloat(kMusicVolumeKey, 1));
  }
}

}  // namespace zorva
