#pragma once

#include <string>

#include "screens/screen_controller.h"

namespace zorva {

/// The message that a dialog sends when one of its buttons is clicked, to the first object with the tag.
struct DialogClosedTouchFunction {
  std::string functionName = "DialogClosed";
  std::string targetTag;
  float functionParameter = 0;
};

/// The base of the dialogs made of collider buttons. One pops up or slides in, and is then the current dialog
/// and has the keys. It hides itself on its first frame.
class GenericDialogController : public ScreenController {
 public:
  static inline auto& isDialogVisible = PerRun(false);
  static inline Ref<GenericDialogController> currentlyVisibleDialog;

  /// When left empty, the child "ContinueButton".
  Ref<SceneObject> mContinueButton;
  DialogClosedTouchFunction dialogClosedFunction;
  bool useSlidingAnimation = false;

  using ScreenController::Show;
  /// The flags change at once, before any animation ends. A pop can first move to the middle of the screen.
  virtual void Show(bool shouldShow, bool shouldAdjustPosition);
  bool IsVisible() const override { return isVisible; }

  // Slides ignore the time scale, and a dialog that has slid away stays switched on.
  void SlideToShow();
  void SlideToHide();
  /// Switches the renderers from `tObject` down, by default all of the dialog's, and the dialog itself.
  void ShowWithoutAnimation(bool shouldShow, const Ref<SceneObject>& tObject = nullptr);
  void HideWithoutAnimation() { ShowWithoutAnimation(false); }
  void SetDialogVisibleFlags(bool shouldShow);
  static void DismissCurrentlyVisibleDialog();

  /// Shows the text on the dialog's "MessageText" child, if it has one.
  void SetText(const std::string& text);
  void AdjustPositionForBannerAd() {}  ///< Deliberately inert.

  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  /// Dialogs leave the app's pauses to their screen.
  void OnAppPaused(bool) override {}

  virtual void onShowingAnimationCompleted() {}
  void SendClickMessage() const;

  /// The dialog's own flag, apart from the section's.
  bool isVisible = false;
  bool hasButtonController = false;
  Vec3 originalScaling{1};
  /// Where a sliding dialog hides.
  Vec3 transformOriginalPosition{0};
  bool isReady = false;

 private:
  void Pop(bool shouldAdjustPosition);
  void Slide(Vec3 position, float seconds);
};

}  // namespace zorva
