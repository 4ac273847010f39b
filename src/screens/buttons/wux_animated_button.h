#pragma once

#include "platform/animator.h"
#include "screens/buttons/generic_button.h"

namespace zorva {

/// A button whose tap plays the "Pressed" animation. A button on its "Container" child fires with it.
class WuxAnimatedButton : public GenericButton {
 public:
  float mDelay = 0.1f;  ///< Has no effect.

  void HandleKeyDownFromNonTouch() override;

 protected:
  void OnCreate() override;
  void OnActivated() override;
  void OnReleased() override;

  virtual void Animate();
  virtual void TriggerButtonDown();
  virtual void DoneAnimating();

 private:
  Ref<Animator> m_animator;
};

}  // namespace zorva
