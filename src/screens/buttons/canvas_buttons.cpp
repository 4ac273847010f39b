/*
 * Adds behaviour to canvas controls: a delayed click with an animation, an icon that mirrors a
 * toggle, and a switch for a group of objects. The animated button goes from Press through a
 * scheduled call to its event, while the other two subscribe to the control beside them in
 * OnStart.
 */
#include "screens/buttons/canvas_buttons.h"

#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr std::string_view kPressed = "Pressed";
constexpr float kPointerUpDistance = 0.2f;

}  // namespace

void AnimatedButton::Press() {
  if (!IsActiveAndEnabled()) return;
  if (shouldAnimatePress && m_animator) m_animator->SetTrigger(kPressed);
  menu_sounds::Click();
  Reschedule(&AnimatedButton::InvokeOnClickAction, clickActionDelayInSeconds);
}

void AnimatedButton::OnPointerUp(const CanvasPointer& pointer) {
  if (glm::distance(pressPosition, pointer.position) > kPointerUpDistance) Press();
}

void AnimatedButton::InvokeOnClickAction() {
  Cancel(&AnimatedButton::InvokeOnClickAction);
  if (m_animator) {
    m_animator->StopPlayback();
    // Clears a trigger that the animator has not yet used up, so it cannot start the animation
    // late.
    m_animator->ResetTrigger(kPressed);
  }
  m_OnClick();
}

void ToggleButtonIcon::OnStart() {
  toggleButton = GetComponent<Toggle>();
  toggleButton->onValueChanged.Add(*this, &ToggleButtonIcon::Click);
  SetIcon();
}

void ToggleButtonIcon::SetIcon() { GetComponent<Image>()->sprite = toggleButton->IsOn() ? onIcon : offIcon; }

void ButtonShowHide::OnStart() {
  GetComponent<Button>()->onClick.Add(*this, &ButtonShowHide::Click);
  // The group takes this state at once, whatever the scene had set on its objects.
  show = startShowGroup;
  ShowHideUpdate();
}

void ButtonShowHide::Click() {
  show = !show;
  ShowHideUpdate();
}

void ButtonShowHide::ShowHideUpdate() {
  for (const auto& object : showHideGroup) SetActive(object, show);
}

}  // namespace zorva
