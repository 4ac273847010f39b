/*
 * Shows and hides a menu's dialogs and keeps two pieces of shared state in step with them. Open
 * raises visibleDialogCount; the closing methods lower it, at once or, after a dialog's button,
 * with a delay. Modal dialogs also set GenericDialogController::isDialogVisible, which must be
 * cleared when they close. The button handlers tell yes from no by the object's name. Slider and
 * switch changes are not applied here but broadcast.
 */
#include "screens/menus/ui_events.h"

#include "ads/consent_choice.h"
#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/url_opener.h"
#include "screens/buttons/toggle_button.h"
#include "screens/dialogs/canvas_dialogs.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/menu_sounds.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

constexpr float kCountLingerSeconds = 0.5f;

// Null for an unset object as well as for one without a ConfirmDialog, so the helpers built on
// this do nothing in either case.
Ref<ConfirmDialog> DialogOn(const Ref<SceneObject>& object) {
  return object ? object->GetComponent<ConfirmDialog>() : nullptr;
}

bool IsOpen(const Ref<SceneObject>& object) {
  const auto dialog = DialogOn(object);
  return dialog && dialog->isVisible;
}

void HideDialog(const Ref<SceneObject>& object) {
  if (const auto dialog = DialogOn(object)) dialog->Hide();
}

void FindIfUnset(Ref<SceneObject>& dialog, std::string_view name) {
  if (!dialog) dialog = FindObject(name);
}

/// Forgets everything but the consent choice and how often the app was opened.
void EraseProgress() {
  // Both values must be read before DeleteAll. If no choice was stored, the fallback is what gets
  // written back, so the key exists after a reset.
  const std::string consent = Store::GetString(kConsentKey, kNoConsentChoice);
  const int timesOpened = ZorvGameLevelManager::GetNumberOfTimesAppOpened();
  Store::DeleteAll();
  Store::SetString(kConsentKey, consent);
  ZorvGameLevelManager::SetNumberOfTimesAppOpened(timesOpened);
  Store::Save();
}

}  // namespace

void UIEvents::OnCreate() {
  sellCollectibleDialog = FindObject("SellCollectibleDialog");
  helpDialog = FindObject("HelpDialog");
  levelSelectBoardController = FindObject("LevelSelectBoard");
  buyDialog = FindObject("BuyCharacterDialog");
  FindIfUnset(acknowledgementDialog, "AcknowledgementDialog");
  FindIfUnset(exitConfirmDialog, "ExitConfirmDialog");
  FindIfUnset(resetGameConfirmDialog, "ResetGameConfirmDialog");
  FindIfUnset(deadEndDialog, "DeadEndDialog");
  FindIfUnset(cantPlayLevelDialog, "CantPlayLevelDialog");
  FindIfUnset(optionsDialog, "OptionsDialog");
  FindIfUnset(messageDialog, "MessageDialog");

  // The first one created stays the instance. A later one destroys its whole object, not just this
  // component.
  if (instance) {
    Destroy(Object());
  } else {
    instance = this;
  }
}

void UIEvents::OnStart() {
  HideDialog(resetGameConfirmDialog);
  HideDialog(acknowledgementDialog);
  // The message, help, buy and options dialogs are not in this list and stay as the scene has
  // them.
  for (const auto& dialog : {sellCollectibleDialog, exitConfirmDialog, deadEndDialog, cantPlayLevelDialog,
                             resetGameConfirmDialog, acknowledgementDialog}) {
    SetActive(dialog, false);
  }
  // Quietly, or every visit would store the volumes, and a reset would not leave the store clean.
  if (effectsSlider) effectsSlider->SetValueWithoutNotify(menu_sounds::SoundVolume());
  if (musicSlider) musicSlider->SetValueWithoutNotify(menu_sounds::MusicVolume());
}

bool UIEvents::Open(const Ref<SceneObject>& dialog) {
  const auto shown = DialogOn(dialog);
  if (!shown) return false;
  // Tested before Show, so that showing a dialog that is already open does not count it twice.
  if (!shown->isVisible) ++visibleDialogCount;
  shown->Show();
  return true;
}

void UIEvents::OpenModal(const Ref<SceneObject>& dialog) {
  // The flag is set only if the dialog was really shown; otherwise the keys would be held back
  // with no dialog there to close.
  if (Open(dialog)) GenericDialogController::isDialogVisible = true;
}

void UIEvents::HideMessageDialog(const Ref<SceneObject>& dialog) {
  // Asked before hiding, so that closing a dialog that is already hidden does not lower the count.
  if (IsOpen(dialog)) DecreaseVisibleDialogCount();
  HideDialog(dialog);
}

void UIEvents::CloseModal(const Ref<SceneObject>& dialog) {
  if (IsOpen(dialog)) GenericDialogController::isDialogVisible = false;
  HideMessageDialog(dialog);
}

// Does not check that the dialog is open, because it is meant to follow a press on one of its
// buttons.
void UIEvents::CloseAfterButton(const Ref<SceneObject>& dialog) {
  DelayDecreasingVisibleDialogCount();
  HideDialog(dialog);
}

void UIEvents::DelayDecreasingVisibleDialogCount() {
  Schedule(&UIEvents::DecreaseVisibleDialogCount, kCountLingerSeconds);
}

// Stops at 0, as the delayed path lowers the count without checking that a dialog was counted.
void UIEvents::DecreaseVisibleDialogCount() { visibleDialogCount = std::max(visibleDialogCount - 1, 0); }

// The help dialog is neither counted nor modal.
void UIEvents::ShowHelpDialog() {
  PlayClickSound();
  if (const auto dialog = DialogOn(helpDialog)) dialog->Show();
}

void UIEvents::ShowMessageDialog(const std::string& message) {
  // Open counts and shows the dialog, and the second Show passes the text. A missing dialog stops
  // at Open.
  if (Open(messageDialog)) DialogOn(messageDialog)->Show(message);
}

void UIEvents::ShowCantPlayLevelDialog() { Open(cantPlayLevelDialog); }
void UIEvents::ShowDeadEndDialog() { Open(deadEndDialog); }
void UIEvents::ShowBuyDialog() { OpenModal(buyDialog); }
void UIEvents::ShowAcknowlegmentDialog() { OpenModal(acknowledgementDialog); }
void UIEvents::HideAcknowlegmentDialog() { CloseModal(acknowledgementDialog); }
void UIEvents::ShowResetGameConfirmDialog() { OpenModal(resetGameConfirmDialog); }
void UIEvents::HideResetGameConfirmDialog() { CloseModal(resetGameConfirmDialog); }

void UIEvents::ShowOptionsDialog() {
  if (optionsDialog) optionsDialog->GetComponent<CanvasOptionsDialog>()->Show();
}

void UIEvents::ShowExitConfirmDialog() { Util::CustomApplicationQuit(); }

// Closes one thing per call, with the options dialog last. If a message is open over the options,
// the first call closes the message, the second hides the options, and the third returns false.
// The dead-end, buy and acknowledgement dialogs are not handled here.
bool UIEvents::DismissPrompt() {
  for (const auto& dialog : {messageDialog, cantPlayLevelDialog, resetGameConfirmDialog}) {
    if (!IsOpen(dialog)) continue;
    CloseModal(dialog);
    return true;
  }
  const auto options = optionsDialog ? optionsDialog->GetComponent<CanvasOptionsDialog>() : nullptr;
  if (!options || !options->IsShown()) return false;
  options->Hide();
  return true;
}

void UIEvents::ResetGameConfirmDialogEvent(const Ref<SceneObject>& value) {
  if (!value) return;
  PlayClickSound();
  if (value->name == "YesButton") {
    Log("Reset Game Confirm Dialog : Yes button clicked");
    // Erased before the title screen loads, so that the load begins with the store already reset.
    EraseProgress();
    LoadTitleScreen();
  } else if (value->name == "NoButton") {
    Log("Reset Game Confirm Dialog : No button clicked");
  }
  // Reached for any button, so one with another name also closes the dialog without resetting
  // anything.
  GenericDialogController::isDialogVisible = false;
  CloseAfterButton(resetGameConfirmDialog);
}

void UIEvents::ExitConfirmDialogEvent(const Ref<SceneObject>& value) {
  if (!value) return;
  PlayClickSound();
  if (value->name == "YesButton") {
    Log("Exit Confirm Dialog : Yes button clicked");
    Util::CustomApplicationQuit();
  } else if (value->name == "NoButton") {
    Log("Exit Confirm Dialog : No button clicked");
  }
  CloseAfterButton(exitConfirmDialog);
}

void UIEvents::AcknowledgementDialogEvent(const Ref<SceneObject>& value) {
  if (!value) return;
  PlayClickSound();
  GenericDialogController::isDialogVisible = false;
  CloseAfterButton(acknowledgementDialog);
}

template <class AudioToggle>
void UIEvents::SwitchOnToggles() const {
  // The toggles are touched only while the options object is switched on. The template can be
  // defined in this source file because both of its uses are below.
  if (!optionsDialog || !optionsDialog->IsActiveSelf()) return;
  for (const auto& toggle : FindComponents<AudioToggle>()) toggle->SetIsOn(true);
}

void UIEvents::ChangeMusicLevel(const Ref<Slider>& slider) {
  if (!slider) return;
  // The slider runs from 0 to 1, so 0.5 broadcasts half of kFullVolumePercent.
  Broadcast(kOnMusicVolumeChanged, slider->Value() * kFullVolumePercent);
  SwitchOnToggles<MusicToggleButton>();
}

void UIEvents::ChangeEffectsLevel(const Ref<Slider>& slider) {
  if (!slider) return;
  Broadcast(kOnSoundVolumeChanged, slider->Value() * kFullVolumePercent);
  SwitchOnToggles<SoundToggleButton>();
}

void UIEvents::TurnOnMusic(bool turnOn) { Broadcast(kOnMusicOn, turnOn); }
void UIEvents::TurnOnSound(bool turnOn) { Broadcast(kOnSoundOn, turnOn); }
void UIEvents::PlayClickSound() { menu_sounds::Click(); }

void UIEvents::ResetTheGame() {
  Log("Reset the game...");
  PlayClickSound();
}

void UIEvents::LoadTitleScreen() { LoadingScreenController::LoadThrough(kTitleScene); }

// The name is taken by value because a coroutine keeps its own copy of it, while a reference could
// outlive the caller's string. An empty name ends the routine at once.
Routine UIEvents::LoadSceneAsync(std::string sceneName) {
  if (sceneName.empty()) co_return;
  const auto load = Scenes::LoadAsync(sceneName);
  co_await WaitFor(load);
}

void UIEvents::OnWebsiteButtonClicked() { UrlOpener::Open(Settings::GetString("links.website")); }

}  // namespace zorva
