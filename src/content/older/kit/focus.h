#pragma once

#include <functional>

#include "screens/navigation/button_controller.h"
#include "screens/section_controller.h"

namespace zorva {
class Selectable;
}

/// How keys and pads move among the collider buttons of the older screens.
namespace zorva::content::older {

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
