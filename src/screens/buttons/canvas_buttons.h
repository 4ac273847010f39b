#pragma once

#include <vector>

#include "platform/animator.h"
#include "platform/canvas.h"

namespace zorva {

/// A canvas button that clicks, plays its "Pressed" animation and acts a moment later, in game time. A second
/// press within that moment starts it again, so a double tap acts once.
class AnimatedButton : public Component, public PointerHandler {
 public:
  Vec2 pressPosition{0};
  bool interactable = true;  ///< Has no effect.
  bool shouldAnimatePress = true;
  float clickActionDelayInSeconds = 0.1f;

  Event<>& onClick() { return m_OnClick; }
  void Press();

  void OnPointerClicked(const CanvasPointer&) override { Press(); }
  /// Deliberately not a canvas callback: a click would otherwise press twice.
  void OnPointerUp(const CanvasPointer& pointer);

 private:
  void OnStart() override { m_animator = GetComponent<Animator>(); }
  void InvokeOnClickAction();

  Event<> m_OnClick;
  Ref<Animator> m_animator;
};

/// Keeps the image beside a canvas toggle showing the toggle's state.
class ToggleButtonIcon : public Component {
 public:
  Sprite onIcon, offIcon;

  void SetIcon();
  void Click(bool /*newValue*/) { SetIcon(); }

 private:
  void OnStart() override;

  Ref<Toggle> toggleButton;
};

/// Lets the canvas button beside it show and hide a group of objects.
class ButtonShowHide : public Component {
 public:
  bool startShowGroup = false;
  std::vector<Ref<SceneObject>> showHideGroup;

  void Click();
  void ShowHideUpdate();

 private:
  void OnStart() override;

  bool show = false;
};

}  // namespace zorva
