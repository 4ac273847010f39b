/*
 * Draws the button on each immediate-mode pass and calls the delegate when a pass reports a press,
 * unless nobody has subscribed to it.
 */
#include "screens/buttons/ggui_button.h"

#include "platform/immediate_gui.h"

namespace zorva {

void GGUIButton::OnDrawImmediateGui() {
  const bool pressed =
      texture ? ImmediateGui::Button(position, texture) : ImmediateGui::Button(position, buttonText);
  if (!pressed) return;
  Log("GGUIButton pressed: {}", Name());
  if (OnPressedDelegate.Count() == 0) return;
  Log("GGUIButton calls OnPressedDelegate");
  OnPressedDelegate();
}

}  // namespace zorva
