#pragma once

#include "platform/animator.h"

namespace zorva {

/// One page of the consent dialog.
class GDPRDialog : public Component {
 public:
  /// When left empty, the one on the page's object.
  Ref<Animator> animator;

  void Show();
  void Hide();
  void ResetAnimationParameters();
  bool IsShown() const { return isShown_; }

 private:
  void OnStart() override;

  bool isShown_ = false;
};

}  // namespace zorva
