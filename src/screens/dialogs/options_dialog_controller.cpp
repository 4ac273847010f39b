/*
 * Pauses the game behind an options dialog and carries out what its buttons ask. Opening sends the
 * pause event and sets the time scale to 0; closing puts back the scale recorded in OnStart and
 * sends the unpause event. A click looks up its action by the button's name, runs it and then
 * closes the dialog through the same Show. Sound and music settings go to the toggle buttons'
 * static functions as well as to the toggles on screen.
 */
#include "screens/dialogs/options_dialog_controller.h"

#include "foundation/child_component.h"
#include "foundation/game_event_manager.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "screens/menu_sounds.h"
#include "screens/navigation/button_controller.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {

void OptionsDialogController::OnCreate() {
  FindToggles();
  GenericDialogController::OnCreate();
}

void OptionsDialogController::FindToggles() {
  if (!mSoundToggle) mSoundToggle = ComponentOfChild<ToggleButton>(Object(), "SoundToggle");
  if (!mMusicToggle) mMusicToggle = ComponentOfChild<ToggleButton>(Object(), "MusicToggle");
}

void OptionsDialogController::OnStart() {
  mOriginalTimeScale = Time::Scale();
  Log("OptionsDialogController Start");
  TurnOnMusic(MusicManager::mIsOn);
  if (SoundFxManager::mInstance) TurnOnSound(SoundFxManager::mInstance->IsOn());
  ActivateButtonController();
  GenericDialogController::OnStart();
}

void OptionsDialogController::TurnOnMusic(bool on) {
  // Looked up again, because a caller may get here before OnCreate has found the toggles.
  FindToggles();
  if (mMusicToggle) mMusicToggle->SetIsOn(on);
  MusicToggleButton::TurnOnMusic(on);
}

void OptionsDialogController::TurnOnSound(bool on) {
  FindToggles();
  if (mSoundToggle) mSoundToggle->SetIsOn(on);
  SoundToggleButton::TurnOnSound(on);
}

void OptionsDialogController::Show(bool shouldShow) {
  Log("OptionsDialogController Show {}", shouldShow);
  if (activeButton) Log("OptionsDialogController activeButton={}", activeButton->Name());
  if (shouldShow) {
    menu_sounds::PopUp();
    GameEventManager::TriggerGamePause();
    if (activeButton) activeButton->Unhighlight();
    Time::SetScale(0);
  } else {
    // Takes a moment on the clock, not a span, in spite of its name.
    GameEventManager::timeSinceLastClick = Time::Now();
    Time::SetScale(mOriginalTimeScale);
    TriggerUnpause();
  }

  AdjustPositionForBannerAd();
  if (buttonController) {
    buttonController->UnhighlightAll();
    if (shouldShow && activeButton) buttonController->SetActiveButton(activeButton);
  }
  // On opening, the time scale is already 0 here; Pop reads it to let its tweens run in the paused
  // game.
  GenericDialogController::Show(shouldShow, true);
  GameEventManager::dialogIsVisible = shouldShow;
}

void OptionsDialogController::TriggerUnpause() {
  Log("OptionsDialogController TriggerUnpause");
  if (mOriginalTimeScale != 0) Time::SetScale(mOriginalTimeScale);
  GameEventManager::TriggerGameUnpause();
}

void OptionsDialogController::HandleButtonPreClick(GenericButton&) {
  Log("OptionsDialogController::HandleButtonPreClick");
  GameEventManager::timeSinceLastClick = Time::Now();
  GameEventManager::TriggerGameUnpause();
}

void OptionsDialogController::HandleButtonClick(GenericButton& button) {
  Log("OptionsDialogController::HandleButtonClick {}", button.Name());
  const std::function<void()> action = ActionOf(button.Name());
  if (!action) return;
  menu_sounds::Click();
  action();
  // Also runs after a scene load was asked for, so the time scale and the pause are undone on that
  // path as well.
  Show(false);
}

std::function<void()> OptionsDialogController::ActionOf(std::string_view buttonName) {
  // Does nothing yet isn't empty, so HandleButtonClick goes on to close the dialog.
  if (buttonName == "CloseButton") return [] {};
  if (buttonName == "QuitButton") return [] { LoadingScreenController::LoadThrough(kTitleScene); };
  if (buttonName == "RestartButton") return [] { Scenes::Load(Scenes::ActiveName()); };
  if (buttonName == "TurnOffSoundButton") return [this] { TurnOnSound(false); };
  if (buttonName == "TurnOnSoundButton") return [this] { TurnOnSound(true); };
  if (buttonName == "TurnOffMusicButton") return [this] { TurnOnMusic(false); };
  if (buttonName == "TurnOnMusicButton") return [this] { TurnOnMusic(true); };
  return nullptr;
}

}  // namespace zorva
