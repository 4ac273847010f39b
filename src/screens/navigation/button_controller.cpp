/*
 * Lets keys, remotes and sticks move a highlight among a menu's buttons and press the one in
 * focus. OnStart and AddButtons fill listOfButtons, and activeButton holds the focus. Each frame,
 * OnFrame first gives way to touch and to dialogs, then reads the stick with a limit on repeats,
 * moves the focus at most once and lastly handles a press. A move follows the links stored on the
 * focused button, not positions on the screen.
 */
#include "screens/navigation/button_controller.h"

#include "foundation/util.h"
#include "platform/input.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr float kRepeatSeconds = 0.2f;
constexpr float kStickPush = 0.75f;

bool CanTakeFocus(const Ref<GenericButton>& button) {
  return button && button->Object().IsActive() && button->IsEnabled();
}

}  // namespace

/// A move of the focus: the receiver is asked first, then the links that way, then the fallback links.
struct ButtonController::Direction {
  std::string_view name;
  // True means that the button dealt with the move itself, and the links are then not tried.
  bool (GenericButton::*askReceiver)();
  Buttons GenericButton::*links;
  Buttons GenericButton::*fallback;
};

void ButtonController::OnCreate() {
  Log("ButtonController joysticks={}", Input::JoystickNames().size());
  // Keys and remotes are not listed as joysticks, and steer just as well.
  isControllerAvailable = true;
}

void ButtonController::OnStart() {
  ListButtonsOf(Object());
  if (!activeButton && !listOfButtons.empty()) SetActiveButton(listOfButtons.front());
}

void ButtonController::OnAppQuitting() { Log("ButtonController::OnAppQuitting"); }

void ButtonController::HandleButtonClick(GenericButton& button) {
  Log("ButtonController HandleButtonClick {}", button.Name());
}

void ButtonController::AddButtons(const SceneObject& containerObject) {
  ListButtonsOf(containerObject);
  // Sets the focus without highlighting it, unlike OnStart, which goes through SetActiveButton.
  if (!activeButton && !listOfButtons.empty()) activeButton = listOfButtons.front();
}

void ButtonController::ListButtonsOf(const SceneObject& container) {
  for (const SceneObject* child : container.ChildList()) {
    if (const auto button = child->GetComponent<GenericButton>()) listOfButtons.push_back(button);
  }
}

void ButtonController::SetActiveButton(const Ref<GenericButton>& newActiveButton) {
  // The stored flag dates from the last OnFrame, so the direct question catches a touch that began
  // since then.
  if (isTouchDetected || Util::IsTouchDetected()) {
    // Nothing lights up, but the keys need somewhere to start from should the player turn to them.
    if (!activeButton) activeButton = newActiveButton;
    return;
  }
  UnhighlightAll();
  Log("ButtonController::SetActiveButton {}", newActiveButton ? newActiveButton->Name() : "");
  if (!isControllerAvailable) return;
  activeButton = newActiveButton;
  if (activeButton) activeButton->Highlight();
}

void ButtonController::UnhighlightAll() {
  for (const auto& button : listOfButtons) {
    if (CanTakeFocus(button)) button->Unhighlight();
  }
}

// The first button in list order that can take the focus wins. If there is none, activeButton
// stays as it was.
Ref<GenericButton> ButtonController::FindActive(const Buttons& genericButtonsList, bool shouldSetAsActive) {
  const auto found = std::ranges::find_if(genericButtonsList, CanTakeFocus);
  if (found == genericButtonsList.end()) return nullptr;
  if (shouldSetAsActive) {
    activeButton = *found;
    activeButton->Highlight();
  }
  return *found;
}

void ButtonController::OnFrame() {
  using B = GenericButton;
  // The fallback pairs up with left and down with right, so a column linked only up and down also
  // answers the left and right keys.
  static constexpr Direction kMoveUp{"up", &B::HandleTabbingUp, &B::tabbingUp, &B::tabbingLeft};
  static constexpr Direction kMoveLeft{"left", &B::HandleTabbingLeft, &B::tabbingLeft, &B::tabbingUp};
  static constexpr Direction kMoveDown{"down", &B::HandleTabbingDown, &B::tabbingDown, &B::tabbingRight};
  static constexpr Direction kMoveRight{"right", &B::HandleTabbingRight, &B::tabbingRight, &B::tabbingDown};

  if (YieldsToTouch() || !isControllerAvailable || YieldsToDialog()) return;
  const auto axes = ReadAxes();
  if (!axes) return;

  const bool upKey = Input::KeyDown(Key::Up);
  const bool downKey = Input::KeyDown(Key::Down);
  if (upKey || Input::KeyDown(Key::Left) || axes->x < -kStickPush || axes->y > kStickPush) {
    // With the stick at x = -0.9 and y = 0 and no up key, this picks left.
    MoveFocus(upKey || axes->y > 0 ? kMoveUp : kMoveLeft);
  } else if (downKey || Input::KeyDown(Key::Right) || axes->x > kStickPush || axes->y < -kStickPush) {
    MoveFocus(downKey || axes->y < 0 ? kMoveDown : kMoveRight);
  }
  if (Input::SubmitDown()) ActivateFocusedButton();
}

bool ButtonController::YieldsToTouch() {
  // Stores the new reading and returns the old one, so the highlights are cleared once, in the
  // frame where touch ends.
  const bool wasTouch = std::exchange(isTouchDetected, Util::IsTouchDetected());
  if (wasTouch && !isTouchDetected) UnhighlightAll();
  return isTouchDetected;
}

bool ButtonController::YieldsToDialog() const {
  // A dialog that has slid away stays switched on, and must not answer the keys from out of sight.
  if (const auto own = GetComponent<GenericDialogController>(); own && !own->IsVisible()) return true;
  if (!GenericDialogController::isDialogVisible) return false;
  // While a dialog is up, only the controller whose focused button belongs to that dialog goes on.
  return !activeButton ||
         activeButton->mButtonHandler.Get() != GenericDialogController::currentlyVisibleDialog.Get();
}

std::optional<Vec2> ButtonController::ReadAxes() {
  Vec2 axes = Input::Axes();
  const float sinceMove = Time::SinceSceneLoad() - lastJoystickMoveTime;
  if (hTextMesh) hTextMesh->text = fmt::format("H={} V={} DT={}", axes.x, axes.y, sinceMove);

  // A positive product means the stick still points the way it did at the last accepted reading.
  // From 1 to 0.9 it counts as held and waits out kRepeatSeconds; a flick to -1 passes at once.
  // Back at the centre, the stored values become 0, so the next push passes too.
  const bool isHeld = axes.x * previousXAxisValue > 0 || axes.y * previousYAxisValue > 0;
  if (isHeld && sinceMove < kRepeatSeconds) return std::nullopt;

  // Only the stronger axis survives. Without this, a push of x = -0.9 and y = 0.3 would go up
  // instead of left, since OnFrame checks y > 0 first.
  if (std::abs(axes.x) > std::abs(axes.y)) axes.y = 0;
  if (std::abs(axes.x) < std::abs(axes.y)) axes.x = 0;
  previousXAxisValue = axes.x;
  previousYAxisValue = axes.y;
  return axes;
}

void ButtonController::MoveFocus(const Direction& direction) {
  lastJoystickMoveTime = Time::SinceSceneLoad();
  Log("ButtonController moves {}", direction.name);
  if (!activeButton) return;

  // Keeps hold of the button the move started from, because askReceiver and FindActive may change
  // activeButton.
  GenericButton& from = *activeButton;
  from.Unhighlight();
  if (!(from.*direction.askReceiver)() && !FindActive(from.*direction.links, true)) {
    FindActive(from.*direction.fallback, true);
  }
  menu_sounds::Navigate();
  if (activeButton) Log("ButtonController activeButton={}", activeButton->Name());
}

void ButtonController::ActivateFocusedButton() {
  Log("ButtonController click detected");
  if (!activeButton) {
    Log("ButtonController click detected but there's no active button");
  } else if (activeButton->Object().IsActive() && !YieldsToDialog()) {
    activeButton->HandleKeyDownFromNonTouch();
  }
  // A press also restarts the repeat delay, so a stick that is still held does not move the focus
  // right after it.
  lastJoystickMoveTime = Time::SinceSceneLoad();
}

}  // namespace zorva
