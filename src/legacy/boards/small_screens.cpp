/*
 * Four screen controllers that move the player between scenes by loading them by name. One waits
 * out a frame counter and then loads the level select; the other three react to button names, and
 * two of those also take the back key to the title. They share no state of their own, but the
 * plain closing screen resets the static dialog state on start.
 */
#include "legacy/boards/small_screens.h"

#include "ads/ad_mob_controller.h"
#include "foundation/sound/play_effect.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/buttons/generic_button.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/menu_sounds.h"
#include "screens/menus/ui_events.h"
#include "screens/navigation/button_controller.h"
#include "screens/scene_names.h"

namespace zorva {
namespace {

constexpr Vec2 kPortraitShape{10, 14};

}  // namespace

void LevelSelectScreenController::OnStart() {
  Util::FitAspectRatio(kPortraitShape.x, kPortraitShape.y, Camera::Main());
}

void LevelSelectScreenController::OnFrame() {
  // One press does one thing: if `DismissPrompt` returns true the screen stays, and the next press
  // leaves it. With no `UIEvents` instance the press goes straight to the title.
  if (!Input::KeyDown(Key::Escape)) return;
  // A dialog open over the screen goes first.
  if (UIEvents::instance && UIEvents::instance->DismissPrompt()) return;
  Scenes::Load(kTitleScene);
}

void LevelSelectScreenController::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "BackButton") Scenes::Load(kTitleScene);
}

void LoadingLevelSelectorScreenController::OnStart() {
  Log("LoadingLevelSelectorScreenController");
  ScreenController::OnStart();
}

void LoadingLevelSelectorScreenController::OnFrame() {
  // From 4 the counter runs 3, 2, 1, 0, so the load comes on the fourth frame. Testing for exactly
  // zero keeps later frames from asking again, as the counter has then gone negative.
  if (--counter == 0) Scenes::Load(kLevelSelectScene);
}

void GameWonScreenController::OnStart() {
  ScreenController::OnStart();
  PlayEffect(winGameSound);
  PlayEffect(winGameSound2);
  FitMainCamera();
}

void GameWonScreenController::HandleButtonClick(GenericButton& button) {
  const std::string& name = button.Name();
  if (name == "QuitButton") {
    Util::CustomApplicationQuit();
  } else if (name == "BackButton") {
    Scenes::Load(kTitleScene);
  } else if (name == "TwitterIcon" || name == "FacebookIcon") {
    menu_sounds::Click();
    legacy::OpenConfiguredLink(name == "TwitterIcon" ? "links.news" : "links.community");
  } else if (name == "SignupButton") {
    // Both flags are set even if the scene has no popup object.
    shouldShowSignupPopUp = isSignupPopUpOpen = true;
    if (signupPopUp) signupPopUp->SetActive(true);
  } else if (name == "MoreGamesButton") {
    legacy::OpenConfiguredLink(legacy::kMoreGamesLink);
  }
}

void WinGameScreenController::OnStart() {
  // These are static and outlive a scene, so a dialog left open earlier would otherwise still
  // count as visible here.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog = nullptr;
  const auto bottomBar = FindObject("ScrollingPlaneBottomBar");
  legacy::StandOn(bottomBar, legacy::WorldYAt(0));
  AdMobController::HideBannerAd();

  ActivateButtonController();
  if (!buttonController) return;
  if (bottomBar) buttonController->AddButtons(*bottomBar);
  buttonController->SetActiveButton(activeButton);
}

void WinGameScreenController::OnFrame() {
  if (legacy::BackKeyDown()) Scenes::Load(kTitleScene);
}

void WinGameScreenController::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "BackButton") Scenes::Load(kTitleScene);
}

}  // namespace zorva
