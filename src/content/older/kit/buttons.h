#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/older/kit/scenery.h"
#include "platform/animator.h"
#include "screens/buttons/rubber_button.h"
#include "screens/navigation/button_controller.h"
#include "screens/section_controller.h"

namespace zorva {
class Selectable;
}

namespace zorva::content::older {

inline constexpr float kButtonHeight = theme::kButtonHeight * kCanvasUnit;
inline constexpr float kButtonWidth = 8;
/// From one button of a column to the next.
inline constexpr float kButtonPitch = 1.75f;
/// How much of a round button its icon takes.
inline constexpr float kRoundIconShare = 0.56f;

/// The look of a collider button.
struct Face {
  Vec2 size{kButtonWidth, kButtonHeight};
  Color color = kPaper;
  float radius = kCorner;
  std::optional<Icon> icon;
  std::string text;
};

/// A squash that springs back, played on the trigger "Pressed" of an animated button.
AnimatorControllerPtr PressAnimation();

/// The one obvious thing to do.
Face Primary(std::string text, std::optional<Icon> icon = {}, float width = kButtonWidth);
/// For a button on a card.
Face Secondary(std::string text, std::optional<Icon> icon = {}, float width = kButtonWidth);
Face Round(Icon icon, Color color = kPaper);
/// A blank face, for the caller to fill.
Face Tile(Vec2 size, Color color = kPaper);

/// Gives the button's object its collider, face, focus ring and pressed look.
void Dress(GenericButton& button, const Face& face);

/// A button of any kind. It reports to the nearest receiver above it, or else to the scene's screen.
template <std::derived_from<GenericButton> Kind = RubberButton>
Kind& AddButton(SceneObject& parent, std::string name, Vec2 at, const Face& face) {
  auto& button = Group(parent, std::move(name), at).Add<Kind>();
  Dress(button, face);
  return button;
}

/// A button for a job that its receiver knows nothing of.
GenericButton& ActionButton(SceneObject& parent, std::string name, Vec2 at, const Face& face,
                            std::function<void()> action);
/// One that leaves for a scene, by way of the loading scene.
GenericButton& LinkTo(std::string_view scene, SceneObject& parent, std::string name, Vec2 at,
                      const Face& face);
/// A message in front of the whole screen, switched off until something shows it, that goes away when tapped.
SceneObject& Notice(std::string name, Vec2 at, const Face& face);

// The focus.

using Buttons = ButtonController::Buttons;

Buttons ButtonsOn(const SceneObject& root);
/// Each arrow leads to the nearest of the buttons in its direction, and stays put where there is none.
void LinkByPlace(const Buttons& buttons);
/// Up and down lead through the buttons in order, which leaves left and right to a swiping plane.
void LinkInOrder(const Buttons& buttons);

/// Lets keys and pads work the buttons, starting at `first`, whenever no canvas dialog covers them.
ButtonController& AddFocus(SectionController& owner, const Buttons& buttons, GenericButton& first);
/// The same for all the buttons below the owner's object, linked by their places.
ButtonController& AddFocus(SectionController& owner, GenericButton& first);
/// Brings a button that was added after the owner's focus into it, linked by place like the rest.
void JoinFocus(const SectionController& owner, GenericButton& button);
/// For a section with a focus of its own that opens over the owner's, such as its options, and stays switched
/// on where it waits: the keys work its buttons alone while it shows, and `opener` has them back after.
void OpenOver(const SectionController& owner, SectionController& over, GenericButton& opener);
/// Also while a finger is in use, when the focus doesn't show.
void MoveFocus(ButtonController& controller, GenericButton& button);
/// Lets Down lead from a canvas control to the first button of a row of collider buttons below it, and Up
/// from the row back to the control. While the row has the keys, the controls on that canvas give them up, so
/// that one focus shows and one of the two answers each key; whatever opens over the row has them until it
/// goes, and a press of the pointer gives them back to the canvas. The row's buttons report their presses by
/// the keys to `press` alone.
void FocusBelow(Selectable& from, SceneObject& row, std::function<void(GenericButton&)> press);

}  // namespace zorva::content::older
