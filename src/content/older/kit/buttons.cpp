#include "content/older/kit/buttons.h"

#include <fmt/format.h>

#include "foundation/util.h"
#include "platform/canvas.h"
#include "platform/collider_pointer.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "screens/buttons/special_buttons.h"
#include "screens/navigation/pass_through_plane.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

/// How far a button stands in front of what it is on.
constexpr float kLift = 0.1f;
constexpr float kRingDrop = 0.05f;
constexpr float kPressedShade = 0.18f;
constexpr float kCaptionIconSize = 0.6f;
constexpr float kCaptionGap = 0.16f;
/// A step aside counts for this many ahead when the focus looks for the nearest button.
constexpr float kSidestepCost = 2;
constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.25f;
/// Notices stand in front of everything else.
constexpr float kNoticeZ = -2;
/// Buttons that are less far apart than this stand in one row or column.
constexpr float kLeastStep = 0.5f;

// In canvas units: from a face to the middle of its ring, and from there to the edge of the picture.
constexpr float kRingGap = 12;
constexpr float kRingMargin = 10;

class CallingButton : public RubberButton {
 public:
  std::function<void()> action;

 private:
  void DoneZoomOut() override {
    RubberButton::DoneZoomOut();
    action();
  }
};

/// Keeps the keys from a button controller while a canvas dialog has them, and the focus out of sight. It
/// also holds back the key press that has just switched its object on.
class KeyGate : public Component {
 public:
  /// A section that opens over this one: it has the keys while it shows, and then `opener` has them back.
  Ref<SectionController> above;
  Ref<GenericButton> opener;
  /// For a section that stays switched on out of sight: the keys wait until it shows.
  Ref<SectionController> own;

 private:
  void OnActivated() override { Open(false); }

  void OnLateFrame() override {
    const bool overlaid = above && above->IsVisible();
    const bool hidden = own && !own->IsVisible();
    const bool shut = overlaid || hidden || EventSystem::HitTest(Vec2(Display::Size()) / 2.0f);
    ButtonController& controller = *GetComponent<ButtonController>();
    if (shut && !wasShut) controller.UnhighlightAll();
    if (!shut && wasShut) Refocus(controller);
    wasOverlaid = overlaid;
    wasHidden = hidden;
    wasShut = shut;
    Open(!shut);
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

  void Open(bool open) { GetComponent<ButtonController>()->SetEnabled(open); }

  bool wasOverlaid = false;
  bool wasHidden = false;
  bool wasShut = false;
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
    if (open && !controller.IsEnabled()) controller.SetActiveButton(controller.activeButton);
    if (!open && controller.IsEnabled()) controller.UnhighlightAll();
    controller.SetEnabled(open);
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

/// Dark inside light, so that one of the two shows on any background. It is a single sprite, because a world
/// button fades just that.
SceneObject& FocusRing(SceneObject& button, const Face& face) {
  const Vec2 inner = glm::round((face.size + Vec2(0, 2 * kRingDrop)) / kCanvasUnit) + 2 * kRingGap;
  const Vec2 whole = inner + 2 * kRingMargin;
  const std::string outline =
      fmt::format(R"(x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="none")", kRingMargin, inner.x,
                  inner.y, face.radius / kCanvasUnit + kRingGap);
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
      R"(<rect {2} stroke="#fffcf6" stroke-width="16"/><rect {2} stroke="#252a52" stroke-width="8"/></svg>)",
      whole.x, whole.y, outline);
  auto& ring = Group(button, "Highlighter", {0, -kRingDrop});
  Paint(ring, Sprite::Of(Texture::FromSvg(svg)), whole.x * kCanvasUnit);
  return ring;
}

void Caption(SceneObject& button, const Face& face) {
  if (face.text.empty()) {
    if (face.icon) Symbol(button, *face.icon, {0, 0}, face.size.y * kRoundIconShare);
    return;
  }
  const float iconRoom = face.icon ? kCaptionIconSize + kCaptionGap : 0;
  const float textWidth = Words(button, "Text", face.text, {iconRoom / 2, 0}).LocalBounds().size.x;
  if (face.icon) Symbol(button, *face.icon, {-(textWidth + kCaptionGap) / 2, 0}, kCaptionIconSize);
}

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

}  // namespace

Face Primary(std::string text, std::optional<Icon> icon, float width) {
  return {.size = {width, kButtonHeight}, .color = kGold, .icon = icon, .text = std::move(text)};
}

Face Secondary(std::string text, std::optional<Icon> icon, float width) {
  return {.size = {width, kButtonHeight}, .color = kMist, .icon = icon, .text = std::move(text)};
}

Face Round(Icon icon, Color color) {
  return {.size = Vec2(kButtonHeight), .color = color, .radius = kButtonHeight / 2, .icon = icon};
}

Face Tile(Vec2 size, Color color) { return {.size = size, .color = color}; }

void Dress(GenericButton& button, const Face& face) {
  SceneObject& object = Solid(button.Object(), face.size);
  object.Translate(-kForward * kLift);
  const Rect area = Rect::Around({0, 0}, face.size);
  button.highlighter = FocusRing(object, face);
  Raised(object, "Body", area, face.color, face.radius);
  button.downStateLayer =
      Plate(object, "DownState", area, kInk.WithAlpha(kPressedShade), face.radius).Object();
  button.highlighter->SetActive(false);
  button.downStateLayer->SetActive(false);
  Caption(object, face);
  button.mLabel = face.text;

  button.mContainerPlane = object.GetComponentInParent<PassThroughPlane>();
  button.mButtonHandler = object.GetComponentInParent<SectionController>();
}

GenericButton& ActionButton(SceneObject& parent, std::string name, Vec2 at, const Face& face,
                            std::function<void()> action) {
  auto& button = AddButton<CallingButton>(parent, std::move(name), at, face);
  button.action = std::move(action);
  return button;
}

GenericButton& LinkTo(std::string_view scene, SceneObject& parent, std::string name, Vec2 at,
                      const Face& face) {
  return ActionButton(parent, std::move(name), at, face,
                      [target = std::string(scene)] { LoadingScreenController::LoadThrough(target); });
}

SceneObject& Notice(std::string name, Vec2 at, const Face& face) {
  auto& notice = AddButton<GoButton>(Root("Notices", {0, 0, kNoticeZ}), std::move(name), at, face);
  notice.SetActive(false);
  return notice.Object();
}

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

AnimatorControllerPtr PressAnimation() {
  using When = AnimatorController::Transition::When;
  const auto squash = [](SceneObject& button, float t) {
    button.SetLocalScale(Vec3(LerpUnclamped(kPressedScale, 1.0f, Evaluate(Ease::OutBack, t))));
  };
  return std::make_shared<AnimatorController>(AnimatorController{
      .states = {{.name = "Idle"}, {.name = "Pressed", .length = kPressSeconds, .pose = squash}},
      .transitions = {{"Idle", "Pressed", When::Triggered, "Pressed"},
                      {"Pressed", "Idle", When::ClipEnded}}});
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
