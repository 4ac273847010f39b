#pragma once

#include <string>

#include "platform/animator.h"

namespace zorva {

/// A canvas dialog that its animator brings in on "On" and takes out on "Off". A scene's "BlackArea" darkens
/// behind it.
class ConfirmDialog : public Component {
 public:
  /// When left empty, the one on its own object.
  Ref<Animator> animator;
  bool isVisible = false;

  /// Puts the message into the dialog's first text.
  virtual void Show(const std::string& message);
  virtual void Show();
  /// The object stays switched on, for the animation to hide it.
  virtual void Hide();
  void ResetAnimationParameters();

 protected:
  void OnCreate() override;

 private:
  Ref<Animator> blackAreaAnimator;
};

/// A canvas dialog that shows for as long as its animator's "Running" is set.
class CanvasOptionsDialog : public Component {
 public:
  /// When left empty, the one on its own object.
  Ref<Animator> dialogAnimator;

  void Show();
  void Hide();
  bool IsShown() const;
  void SetTitleText(const std::string& message) { SetTextOf("TitleText", message); }
  void SetText(const std::string& message) { SetTextOf("Text", message); }

 private:
  void OnCreate() override;
  void OnActivated() override { Hide(); }
  void SetTextOf(std::string_view childName, const std::string& message);
};

}  // namespace zorva
