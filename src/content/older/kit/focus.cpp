#include "content/older/kit/focus.h"

#include "foundation/util.h"
#include "platform/canvas.h"
#include "platform/collider_pointer.h"
#include "platform/input.h"

namespace zorva::content::older {
namespace {

/// A step aside counts for this many ahead when the focus looks for the nearest button.
constexpr float kSidestepCost = 2;
/// Buttons that are less far apart than this stand in one row or column.
constexpr float kLeastStep = 0.5f;

/// The buttons in that direction, the nearest first, and lastly the button itself.
Buttons Towards(Vec2 direction, GenericButton& from, Buttons buttons) {
  const auto offset = [&](const auto& to) {
    return Vec2(to->Object().Position() - from.Object().Position());
  };
  const auto ahead = [&](const auto& to) { return glm::dot(offset(to), direction); };
  std::erase_if(buttons, [&](const auto& to) { return ahead(to) < kLeastStep; });
  std::ranges::stable_sort(buttons, {}, [&](const auto& to) {
    return ahead(to) + kSidestepCost * glm::length(offset(to) - ahead(to) * direction);
  });
  buttons.push_back(from);
  return buttons;
}

/// Gives a button controller the keys or takes them away. While it hasn't them its ring doesn't show; when
/// they come back, `refocus` shows it where the focus is to be.
void SwitchKeys(ButtonController& controller, bool on, const std::function<void()>& refocus) {
  if (on == controller.IsEnabled()) return;
  if (on) {
    refocus();
  } else {
    controller.UnhighlightAll();
  }
  controller.SetEnabled(on);
}

/// Keeps the keys from a button controller while a dialog has them, and the focus out of sight. It
/// also holds back the key press that has just switched its object on.
class KeyGate : public Component {
 public:
  /// A section that opens over this one: it has the keys while it shows, and then `opener` has them back.
  Ref<SectionController> above;
  Ref<GenericButton> opener;
  /// For a section that stays switched on out of sight: the keys wait until it shows.
  Ref<SectionController> own;

 private:
  void OnActivated() override { GetComponent<ButtonController>()->SetEnabled(false); }

  void OnLateFrame() override {
    const bool overlaid = above && above->IsVisible();
    const bool hidden = own && !own->IsVisible();
    ButtonController& controller = *GetComponent<ButtonController>();
    const bool shut = overlaid || hidden || controller.YieldsToDialog() ||
                      EventSystem::HitTest(Vec2(Display::Size()) / 2.0f);
    SwitchKeys(controller, !shut, [&] { Refocus(controller); });
    wasOverlaid = overlaid;
    wasHidden = hidden;
  }

  void Refocus(ButtonController& controller) const {
    if (wasOverlaid && opener) {
      MoveFocus(controller, *opener);
    } else if (wasHidden) {
      own->ActivateButtonController();
    } else if (controller.activeButton) {
      controller.SetActiveButton(controller.activeButton);
    }
  }

  bool wasOverlaid = false;
  bool wasHidden = false;
};

/// Gives the keys to either the canvas or a row of collider buttons, and the row's focus to its controller
/// only while they are the row's and nothing covers it.
class FocusBridge : public IButtonHandler {
 public:
  Ref<Selectable> from;
  /// The controls on the canvas of `from`, which can't take the focus while the row has the keys.
  std::vector<Ref<Selectable>> above;
  std::function<void(GenericButton&)> press;

  /// False when no button of the row can take the focus.
  bool EnterRow() {
    ButtonController& controller = *GetComponent<ButtonController>();
    controller.activeButton = controller.FindActive(ButtonsOn(Object()), false);
    if (!controller.activeButton) return false;
    rowHasKeys = true;
    // Else the controller would go on waiting for the finger that was used last.
    Util::SetTouchDetected(false);
    SetCanvasFocusable(false);
    EventSystem::Focus(nullptr);
    return true;
  }

 private:
  bool HandleTabbingUp(GenericButton& /*button*/) override {
    LeaveRow();
    EventSystem::Focus(from);
    return true;
  }
  void HandleButtonClick(GenericButton& button) override { press(button); }

  // Late, after both have read this frame's keys: the controller never answers the key that brought the focus
  // to the row, and the canvas, which reads them first, never the one that took it away.
  void OnLateFrame() override {
    if (rowHasKeys && Input::PointerDown()) LeaveRow();
    ButtonController& controller = *GetComponent<ButtonController>();
    const bool open = rowHasKeys && ColliderPointer::ReachablePoint(controller.activeButton->Object());
    SwitchKeys(controller, open, [&] { controller.SetActiveButton(controller.activeButton); });
  }

  void LeaveRow() {
    rowHasKeys = false;
    SetCanvasFocusable(true);
  }

  void SetCanvasFocusable(bool focusable) {
    for (const Ref<Selectable>& control : above) {
      if (control) control->focusable = focusable;
    }
  }

  bool rowHasKeys = false;
};

}  // namespace

Buttons ButtonsOn(const SceneObject& root) {
  return root.GetComponentsInChildren<GenericButton>(Inactive::Include);
}

void LinkByPlace(const Buttons& buttons) {
  for (const auto& button : buttons) {
    button->tabbingLeft = Towards({-1, 0}, *button, buttons);
    button->tabbingRight = Towards({1, 0}, *button, buttons);
    button->tabbingUp = Towards({0, 1}, *button, buttons);
    button->tabbingDown = Towards({0, -1}, *button, buttons);
  }
}

void LinkInOrder(const Buttons& buttons) {
  for (auto place = buttons.begin(); place != buttons.end(); ++place) {
    GenericButton& button = **place;
    button.tabbingLeft = button.tabbingRight = {button};
    button.tabbingUp = {std::make_reverse_iterator(place), buttons.rend()};
    button.tabbingDown = {std::next(place), buttons.end()};
    button.tabbingUp.push_back(button);
    button.tabbingDown.push_back(button);
  }
}

ButtonController& AddFocus(SectionController& owner, const Buttons& buttons, GenericButton& first) {
  auto& controller = owner.Object().Add<ButtonController>();
  owner.Object().Add<KeyGate>();
  owner.activeButton = first;
  // Left to itself, the controller starts at the head of its list.
  controller.listOfButtons = buttons;
  std::ranges::stable_partition(controller.listOfButtons,
                                [&](const auto& button) { return button.Get() == &first; });
  return controller;
}

ButtonController& AddFocus(SectionController& owner, GenericButton& first) {
  const Buttons buttons = ButtonsOn(owner.Object());
  LinkByPlace(buttons);
  return AddFocus(owner, buttons, first);
}

void JoinFocus(const SectionController& owner, GenericButton& button) {
  const Ref<ButtonController> controller = owner.GetComponent<ButtonController>();
  controller->listOfButtons.push_back(button);
  LinkByPlace(controller->listOfButtons);
}

void OpenOver(const SectionController& owner, SectionController& over, GenericButton& opener) {
  KeyGate& below = *owner.GetComponent<KeyGate>();
  below.above = over;
  below.opener = opener;
  over.GetComponent<KeyGate>()->own = over;
}

void MoveFocus(ButtonController& controller, GenericButton& button) {
  controller.activeButton = button;
  controller.SetActiveButton(button);
}

void FocusBelow(Selectable& from, SceneObject& row, std::function<void(GenericButton&)> press) {
  const Buttons buttons = ButtonsOn(row);
  LinkByPlace(buttons);
  row.Add<ButtonController>().SetEnabled(false);

  auto& bridge = row.Add<FocusBridge>();
  bridge.from = from;
  const SceneObject* canvas = &from.Object();
  while (canvas->Parent()) canvas = canvas->Parent().Get();
  for (const auto& control : canvas->GetComponentsInChildren<Selectable>(Inactive::Include)) {
    if (control->focusable) bridge.above.push_back(control);
  }
  bridge.press = std::move(press);
  for (const auto& button : buttons) button->mButtonHandler = bridge;
  from.onMove = [bridge = Ref(bridge)](Vec2i direction) {
    return bridge && direction == Vec2i(0, -1) && bridge->EnterRow();
  };
}

}  // namespace zorva::content::older
