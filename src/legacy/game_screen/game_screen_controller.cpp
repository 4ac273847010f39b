/*
 * Runs a level's screen from the events of the game bus. OnCreate registers this object among the
 * awaited ones, finds the dialogs and subscribes; OnStart finishes the lookups, reports the object
 * as started and triggers the initialize event. When all awaited objects have started, the
 * game-start event is triggered and comes back through the subscription table to Unpause. A win or
 * a loss also unpauses and hides the options before its own dialog opens. On each frame the screen
 * polls the keys and the one timed banner.
 */
#include "legacy/game_screen/game_screen_controller.h"

#include "foundation/game_event_manager.h"
#include "foundation/level_manager.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "foundation/util.h"
#include "legacy/end_level/end_level_dialog_controller.h"
#include "legacy/game_screen/lost_level_dialog_controller.h"
#include "legacy/game_screen/tutorial_dialogs_controller.h"
#include "legacy/screen_helpers.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/store.h"
#include "screens/buttons/generic_button.h"
#include "screens/buttons/ggui_button.h"
#include "screens/dialogs/message_dialog_controller.h"
#include "screens/dialogs/options_dialog_controller.h"
#include "screens/menu_sounds.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

using Bus = GameEventManager;
using Self = GameScreenController;

constexpr float kTimedBannerSeconds = 90;
constexpr float kLostDialogDelay = 1;
/// A TV may crop the picture's edges.
constexpr float kOverscanMargin = 0.6f;

// Each section has its own flag: "Intro" is kept under "hasSeenTutorial_Intro".
std::string TutorialKey(std::string_view sectionName) {
  return fmt::format("hasSeenTutorial_{}", sectionName);
}

bool IsShowing(const Ref<GenericDialogController>& dialog) { return dialog && dialog->IsVisible(); }

void StopMusic() {
  if (const auto music = MusicManager::GetInstance()) music->StopMusic();
}

}  // namespace

// Pairs an event with its handler, so that Subscribe and Unsubscribe walk the same table and
// cannot drift apart. ObjectStarted stands outside it because its handler takes an argument.
struct GameScreenController::Subscription {
  GameEvent& event;
  void (Self::*handler)();
};

std::vector<Self::Subscription> GameScreenController::Subscriptions() {
  return {{Bus::BossDefeat, &Self::BossDefeat},         {Bus::GameStart, &Self::GameStart},
          {Bus::GameOverLost, &Self::GameOverLost},     {Bus::GameOverWin, &Self::GameOverWin},
          {Bus::GameInitialize, &Self::GameInitialize}, {Bus::GamePause, &Self::GamePause},
          {Bus::GameUnpause, &Self::GameUnpause}};
}

void GameScreenController::Subscribe() {
  // Removing first keeps a repeated call from adding the handlers twice, which would run each of
  // them twice per event.
  Unsubscribe();
  for (const auto& [event, handler] : Subscriptions()) event.Add(*this, handler);
  Bus::ObjectStarted.Add(*this, &Self::OnObjectStartedEvent);
}

// Also runs when the screen is deactivated. The AllAwaitedObjectsStarted handler is not removed
// here.
void GameScreenController::Unsubscribe() {
  for (const auto& [event, handler] : Subscriptions()) event.Remove(*this, handler);
  Bus::ObjectStarted.Remove(*this, &Self::OnObjectStartedEvent);
}

void GameScreenController::OnCreate() {
  // Must come before the started event that OnStart triggers for the same object, as the bus has
  // to know whom it waits for.
  Bus::AddStartedObjectToWaitFor(Object());
  Bus::AllAwaitedObjectsStarted.Add(*this, &Self::OnAllAwaitedObjectsStarted);
  instance = this;
  tutorialDialogController = FindComponent<TutorialDialogsController>();
  lostLevelDialogController = FindComponent<LostLevelDialogController>();
  endLevelDialogController = FindComponent<EndLevelDialogController>();
  optionsDialogController = FindComponent<OptionsDialogController>();
  Subscribe();
  AdjustPositions();
}

void GameScreenController::OnStart() {
  Time::SetTargetFrameRate(LevelManager::targetFrameRate);
  yesNoDialogController = FindComponent<YesNoDialogController>();
  if (yesNoDialogController) yesNoDialogController->SlideToHide();
  AdjustPositions();
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->StopAllSounds();
  Log("touchCount={} levelNo={}", Input::Touches().size(), LevelManager::levelNo);

  // A second try, for a dialog that could not be found yet in OnCreate.
  if (!optionsDialogController) optionsDialogController = FindComponent<OptionsDialogController>();
  HideOptions();
  bestScore = Store::GetInt("bestScore");
  gameOverScreen = FindObject("GameOverScreen");
  gameOverText = FindObject("GameOverText");
  pausedText = FindObject("PausedText");
  SetUpUnpauseButton();

  // Comes after the lookups, because this report may complete the wait and start the game, and
  // Unpause then uses pausedText and unpauseButton.
  Bus::TriggerObjectStartedEvent(Object());
  SetEnabled(true);
  StopMusic();
  SetupAds();
  ShowBannerAd(true);
  Bus::TriggerGameInitialize();
}

// The button spans the whole display from the origin and starts disabled. A scene without one is
// fine, since Unpause tests for it too.
void GameScreenController::SetUpUnpauseButton() {
  unpauseButton = legacy::ComponentOf<GGUIButton>(FindObject("UnpauseButton"));
  if (!unpauseButton) return;
  unpauseButton->OnPressedDelegate.Add(*this, &Self::OnUnpauseButtonClicked);
  unpauseButton->position = {Vec2(0), Display::Size()};
  unpauseButton->SetEnabled(false);
}

void GameScreenController::OnDestroyed() { Bus::RemoveAllDelegates(); }

void GameScreenController::AdjustPositions() {
  FitMainCamera();
  if (const auto camera = Camera::Main(); camera && Util::isTV()) AllowForOverscan(*camera);
  StopMusic();
  RecordScreenSize();
}

void GameScreenController::AllowForOverscan(Camera& camera) {
  // The camera fits itself to the window, so the margin goes once onto each size that it chooses.
  if (camera.orthographicSize == overscannedSize_) return;
  // A fitted size of 5 becomes 5.6. A later call that still finds 5.6 returns above, so the margin
  // cannot pile up to 6.2; a camera fitted back to 5 gets it again.
  overscannedSize_ = camera.orthographicSize + kOverscanMargin;
  camera.orthographicSize = overscannedSize_;
}

void GameScreenController::OnObjectStartedEvent(Ref<SceneObject> object) {
  Log("GameScreenController::OnObjectStartedEvent {}", object ? object->name : "");
}

void GameScreenController::OnAllAwaitedObjectsStarted() { Bus::TriggerGameStart(); }

void GameScreenController::OnFrame() {
  SectionController::OnFrame();
  RequestTimedBanner();
  if (Input::KeyDown(Key::F1)) {
    Bus::TriggerGamePause();
  } else if (Input::KeyDown(Key::F2)) {
    Bus::TriggerGameUnpause();
  }
  if (legacy::BackKeyDown()) HandleBackKey();
}

// Fires once, on the first frame after 90 seconds. The time stored then is above 0, so the first
// test stops every later call.
void GameScreenController::RequestTimedBanner() {
  if (lastBannerAdDIsplayTime != 0 || Time::Now() <= kTimedBannerSeconds) return;
  lastBannerAdDIsplayTime = Time::Now();
  ShowBannerAd(true);
}

// An open tutorial takes the key for itself. Otherwise the key toggles the options, unless the
// game is won or an end dialog is showing.
void GameScreenController::HandleBackKey() {
  if (IsShowing(tutorialDialogController)) return tutorialDialogController->Hide();
  const bool isOver = Bus::state == Bus::GameStateGameOverWin || IsShowing(endLevelDialogController) ||
                      IsShowing(lostLevelDialogController);
  if (optionsDialogController && !isOver) ToggleOptions();
}

// Needs optionsDialogController to be set; HandleBackKey tests it before calling.
void GameScreenController::ToggleOptions() {
  if (optionsDialogController->IsVisible()) {
    Bus::timeSinceLastClick = Time::Now();
    Bus::TriggerGameUnpause();
    optionsDialogController->Show(false);
  } else {
    menu_sounds::PopUp();
    optionsDialogController->Show(true);
  }
}

void GameScreenController::HideOptions() {
  if (optionsDialogController) optionsDialogController->Show(false);
}

// Goes by the button's name, and a name not listed here is only logged. "ContinueLevelButton" just
// raises the level number and loads nothing itself.
void GameScreenController::HandleButtonClick(GenericButton& button) {
  const std::string& name = button.Name();
  Log("GamsScreenController::HandleButtonClick {}", name);
  if (name == "BackButton") {
    LoadingScreenController::LoadThrough(kTitleScene);
  } else if (name == "ContinueLevelButton") {
    ++LevelManager::levelNo;
  } else if (name == "QuitButton") {
    Scenes::Load(kTitleScene);
  } else if (name == "OptionsButton") {
    const auto options = legacy::ComponentOf<OptionsDialogController>(FindObject("OptionsDialog"));
    // Leaves before the pause, so the game is not stopped with no dialog to close.
    if (!options) return;
    options->Show(true);
    Bus::TriggerGamePause();
  }
}

void GameScreenController::ShowTutorial(std::string_view sectionName) {
  // Stored before the dialog is tested, so a section counts as seen even in a scene without the
  // dialog.
  Store::SetInt(TutorialKey(sectionName), 1);
  if (!tutorialDialogController) return;
  tutorialDialogController->Show(true, false, sectionName);
  // Showing the dialog already raises GamePause, which leads here as well while this screen is
  // subscribed. The isPaused test in Pause makes the extra call do nothing but log.
  Pause();
}

void GameScreenController::ShowOneTimeOnlyTutorial(std::string_view sectionName) {
  if (Store::GetInt(TutorialKey(sectionName)) == 0) ShowTutorial(sectionName);
}

void GameScreenController::Pause() {
  Log("GameScreenController::Pause");
  if (isPaused) return;
  SetEnabled(true);
  isPaused = true;
}

void GameScreenController::Unpause() {
  if (unpauseButton) unpauseButton->SetEnabled(false);
  SetActive(pausedText, false);
  isPaused = false;
  // Pause does not touch the scale, yet this sets it to 1, so a scale that something else has
  // changed ends here too.
  Time::SetScale(1);
}

void GameScreenController::OnUnpauseButtonClicked() {
  // Only resumes. Switching the screen off as well would unsubscribe it from the bus, and the level could
  // then no longer be paused or won.
  Unpause();
}

void GameScreenController::OnExitButtonClicked() {
  Log("OnExitButtonClicked");
  Util::CustomApplicationQuit();
}

// Receives no answer, so closing the dialog leads to the title scene whichever way it was closed.
void GameScreenController::YesNoDialogClosed() { LoadingScreenController::LoadThrough(kTitleScene); }

void GameScreenController::OnVideoAdFinished(bool) { Log("On Video Finished"); }

void GameScreenController::HideKeypadButtons() { SetActive(FindObject("KeypadButtons"), false); }

void GameScreenController::GameOverWin() {
  HideKeypadButtons();
  ShowGameWinScreen();
}

// Clears the pause and the options first, so that the end dialog does not open on top of them. The
// level is marked as beaten even when there is no end dialog.
void GameScreenController::ShowGameWinScreen() {
  SetActive(FindObject("OptionsButton"), false);
  Unpause();
  HideOptions();
  if (endLevelDialogController) {
    EndLevelDialogController::DialogClosedEvent.Add(*this, &Self::OnGameWinScreenClosed);
    endLevelDialogController->Show(true, false);
  }
  LevelManager::SetBeaten(LevelManager::levelNo);
  LogGameOverScreen();
}

void GameScreenController::GameOverLost() {
  Log("GameScreenCOntroller::GameOverLost");
  ShowGameLostScreen();
}

void GameScreenController::ShowGameLostScreen() {
  Log("GameScreenController::ShowGameLostScreen");
  Unpause();
  HideOptions();
  LogGameOverScreen();
  // The lost dialog follows a second later, and the options button goes only then; a win removes
  // that button at once.
  Reschedule(&Self::ShowLostLevelDialogAfterDelay, kLostDialogDelay);
}

void GameScreenController::ShowLostLevelDialogAfterDelay() {
  SetActive(FindObject("OptionsButton"), false);
  if (lostLevelDialogController) lostLevelDialogController->Show(true, false);
}

void GameScreenController::LogGameOverScreen() const {
  Log("positioning gameOverScreen {}", gameOverScreen ? gameOverScreen->name : "");
}

}  // namespace zorva
