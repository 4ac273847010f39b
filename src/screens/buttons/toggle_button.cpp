/*
 * Flips a stored state at a release or a key press, reports it, and then applies it to the layers
 * and to what the button controls. The virtual SetIsOn carries the state on to the sound effects,
 * the music or the keypad, so every call to it writes there too. At the start the flow is
 * reversed: these subclasses first read the state from their manager or the store.
 */
#include "screens/buttons/toggle_button.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/store.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr std::string_view kKeypadVisibleKey = "keypadVisible";

}  // namespace

void ToggleButton::OnCreate() {
  // Layers set in the scene are kept; only empty ones are looked up.
  if (!onState) onState = Object().FindChild("On");
  if (!offState) offState = Object().FindChild("Off");
  GenericButton::OnCreate();
}

void ToggleButton::OnStart() {
  Log("ToggleButton::OnStart {}", Name());
  GenericButton::OnStart();
}

void ToggleButton::SetIsOn(bool on) {
  isOn = on;
  zorva::SetActive(onState, on);
  zorva::SetActive(offState, !on);
}

void ToggleButton::OnReleased() {
  isMouseDown = false;
  // The tap test is recorded but does not prevent the flip, so a drag or a long hold flips the
  // button too.
  mIsClicked = IsValidClick();
  Log("ToggleButton::OnReleased {} mIsClicked={}", Name(), mIsClicked);
  FlipAndReport();
  HideDownState();
}

void ToggleButton::HandleKeyDownFromNonTouch() {
  isMouseDown = false;
  FlipAndReport();
}

void ToggleButton::FlipAndReport() {
  // The handler runs between the flip and SetIsOn, so it sees the new flag before the layers and
  // the controlled system change. SetIsOn reads the flag again, so a handler that sets it back has
  // the last word.
  isOn = !isOn;
  ReleaseContainerPlane();
  ReportClick();
  SetIsOn(isOn);
  menu_sounds::Click();
}

void ToggleButton::Broadcast(std::string_view message) const {
  for (const auto& toggle : FindComponents<ToggleButton>()) {
    if (toggle) toggle->Object().Send(Message<bool>{message}, isOn);
  }
}

SoundToggleButton::SoundToggleButton() {
  Listen(Message<>{"OnSoundOff"}, &SoundToggleButton::OnSoundOff);
  Listen(Message<bool>{"OnSoundOnBroadcast"}, &SoundToggleButton::OnSoundOnBroadcast);
}

void SoundToggleButton::OnStart() {
  ToggleButton::OnStart();
  FollowManager();
}

void SoundToggleButton::FollowManager() {
  // The manager may not exist yet when the button is created, so activation and start try again.
  // Until then the button keeps its own state.
  if (SoundFxManager::mInstance) SetIsOn(SoundFxManager::mInstance->IsOn());
}

void SoundToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  TurnOnSound(on);
}

void SoundToggleButton::TurnOnSound(bool on) {
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->TurnOn(on);
}

MusicToggleButton::MusicToggleButton() {
  Listen(Message<bool>{"OnMusicOnBroadcast"}, &MusicToggleButton::OnMusicOnBroadcast);
}

void MusicToggleButton::OnStart() {
  ToggleButton::OnStart();
  FollowManager();
}

void MusicToggleButton::FollowManager() {
  if (MusicManager::GetInstance()) SetIsOn(MusicManager::mIsOn);
}

// Following the manager comes through here as well, which hands the manager back the state just
// read from it.
void MusicToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  TurnOnMusic(on);
}

void MusicToggleButton::TurnOnMusic(bool on) {
  if (const auto music = MusicManager::GetInstance()) music->TurnOn(on, true);
}

void KeypadToggleButton::OnCreate() {
  ToggleButton::OnCreate();
  keypadButtons = FindObject(kKeypadObjectName);
}

void KeypadToggleButton::OnStart() {
  ToggleButton::OnStart();
  // With nothing stored the keypad is shown, and SetIsOn at once writes that default back. The
  // keypad object must have been looked up by now, which OnCreate does.
  SetIsOn(Store::GetInt(kKeypadVisibleKey, 1) != 0);
}

void KeypadToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  TurnOnKeypad(on);
}

void KeypadToggleButton::TurnOnKeypad(bool on) {
  Store::SetInt(kKeypadVisibleKey, on ? 1 : 0);
  zorva::SetActive(keypadButtons, on);
}

}  // namespace zorva
