/*
 * Switches child objects on by name and ties them to the game's pause. OnStart, Hide and the
 * options button all go through Show, which sets the pages, the visible flags and the time of
 * display. Showing raises GamePause, but hiding through Show raises nothing; Hide adds the unpause
 * event. Taps, zone entries, Escape and the close buttons end in Hide, the first two subject to a
 * reading time.
 */
#include "legacy/game_screen/tutorial_dialogs_controller.h"

#include <array>

#include "foundation/game_event_manager.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/buttons/generic_button.h"
#include "screens/dialogs/options_dialog_controller.h"
#include "screens/navigation/button_controller.h"

namespace zorva {
namespace {

constexpr float kReadingSeconds = 1;

/// These children show with every page.
constexpr std::array<std::string_view, 4> kFrameParts{"DialogBackground", "CloseButton", "CloseIcon",
                                                      "OptionsButton"};

}  // namespace

void TutorialDialogsController::OnStart() {
  pages = Object().Children();
  for (const auto& page : pages) legacy::ShowVariant(page, Util::isTV());
  // Show rather than Hide, so that no unpause event goes out while the scene is still starting.
  Show(false, false, "");
  transformOriginalPosition = Object().Position();
  hasButtonController = bool(GetComponent<ButtonController>());
  if (hasButtonController) ActivateButtonController();
}

void TutorialDialogsController::Show(bool shouldShow, bool, std::string_view pageName) {
  Log("TutorialDialogsController::Show {}", shouldShow);
  GameEventManager::dialogIsVisible = isVisible = shouldShow;
  if (shouldShow) GameEventManager::TriggerGamePause();
  for (const auto& page : pages) {
    // A name that matches no page leaves just the frame parts on.
    const bool belongs = page->name == pageName || std::ranges::count(kFrameParts, page->name) > 0;
    page->SetActive(shouldShow && belongs);
  }
  timeWhenShown = Time::Now();
  SetDialogVisibleFlags(shouldShow);
  AdjustPositionForBannerAd();
  ActivateButtonController();
  Object().SetActive(shouldShow);
}

void TutorialDialogsController::Hide() {
  Show(false, false, "");
  GameEventManager::TriggerGameUnpause();
  GameEventManager::timeSinceLastClick = Time::Now();
}

bool TutorialDialogsController::HasBeenRead() const { return Time::Now() - timeWhenShown > kReadingSeconds; }

void TutorialDialogsController::OnReleased() {
  // A first tap 0.4 seconds after showing is held back; a second at 0.6 closes the dialog, because
  // the count is then 2. A first tap after more than a second closes it at once.
  if (++mouseClickCount > 1 || HasBeenRead()) Hide();
}

void TutorialDialogsController::OnZoneEntered3D(Collider&) {
  // Only the time counts here; an entry neither raises nor reads the tap count.
  if (HasBeenRead()) Hide();
}

void TutorialDialogsController::OnFrame() {
  if (Input::KeyDown(Key::Escape)) Hide();
}

void TutorialDialogsController::HandleButtonPreClick(GenericButton&) {
  Log("TutorialDialogsController::HandleButtonPreClick");
  GameEventManager::TriggerGameUnpause();
}

void TutorialDialogsController::HandleButtonClick(GenericButton& button) {
  Log("TutorialDialogsController HandleButtonClick");
  if (button.Name() == "CloseButton" || button.Name() == "CloseIcon") {
    Hide();
  } else if (button.Name() == "OptionsButton") {
    // Not Hide, which would raise another unpause event and stamp the click time on the way to the
    // options.
    Show(false, false, "");
    if (const auto options = legacy::ComponentOf<OptionsDialogController>(optionsDialog)) options->Show(true);
  }
}

}  // namespace zorva
