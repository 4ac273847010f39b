/*
 * Runs an options board: it shows both volumes on bars, hides the buttons that do not suit the
 * moment, and turns clicks into scene loads or a confirm dialog. OnCreate gives buttons a
 * receiver, OnStart fills the bars and hides the board, and each Show reads the volumes again,
 * since they may have changed in the meantime.
 */
#include "screens/menus/options_board_controller.h"

#include "foundation/child_component.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "screens/bars/slider_bar.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"
#include "screens/menus/ui_events.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

void LeaveFor(std::string_view scene) {
  if (const auto music = MusicManager::GetInstance()) music->StopMusic();
  LoadingScreenController::LoadThrough(scene);
}

}  // namespace

void OptionsBoardController::OnCreate() {
  SectionController::OnCreate();
  for (const auto name : {"RestartButton", "CloseOptionsDialogButton", "QuitButton"}) {
    const auto button = ComponentOfChild<GenericButton>(Object(), name);
    // A receiver that is already set stays; the search is only a fallback.
    if (button && !button->mButtonHandler) button->mButtonHandler = FindComponent<ScreenController>();
  }
}

void OptionsBoardController::OnStart() {
  SectionController::OnStart();
  UpdateValues();
  RecordScreenSize();
  if (isDuringGame) {
    SetActive(Object().FindChild("ResetGame"), false);
  } else {
    SetActive(Object().FindChild("RestartButton"), false);
    SetActive(Object().FindChild("QuitButton"), false);
  }
  Hide();
}

void OptionsBoardController::Show() {
  UpdateValues();
  SectionController::Show();
}

void OptionsBoardController::UpdateValues() {
  const float sound = menu_sounds::SoundVolume();
  const float music = menu_sounds::MusicVolume();
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->SetGlobalVolume(sound);
  Log("globalSoundVolume={} globalMusicVolume={}", sound, music);
  ShowVolume("SoundVolume", sound);
  ShowVolume("MusicVolume", music);
}

void OptionsBoardController::ShowVolume(std::string_view barName, float volume) {
  if (const auto bar = ComponentOfChild<SliderBar>(Object(), barName)) {
    // Scaling comes before rounding, as rounding the 0 to 1 volume itself would leave only 0 or 1.
    bar->SetValue(float(RoundToInt(volume * kFullVolumePercent)));
  }
}

void OptionsBoardController::HandleButtonClick(GenericButton& button) {
  const auto hub = UIEvents::instance;
  // An open dialog also keeps the click from the base class. A scene without a hub has no dialog
  // to wait for, so its clicks go through.
  if (hub && hub->visibleDialogCount > 0) return;
  SectionController::HandleButtonClick(button);
  if (button.Name() == "QuitButton") {
    LeaveFor(kTitleScene);
  } else if (button.Name() == "RestartButton") {
    // A restart is a fresh load of the scene that is already active.
    LeaveFor(Scenes::ActiveName());
  } else if (button.Name() == "ResetGameButton" && hub) {
    hub->ShowResetGameConfirmDialog();
  }
}

}  // namespace zorva
