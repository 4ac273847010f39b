#pragma once

#include <string>

#include "screens/fitting/screen_size_watch.h"
#include "screens/i_button_handler.h"

namespace zorva {

class ButtonController;

/// A part of a screen that slides in and out, and lays itself out again when the screen's size changes.
class SectionController : public IButtonHandler, protected ScreenSizeWatch {
 public:
  SectionController();

  /// The name of an operation to run after the first frame: "Show", "Hide", "Deactivate",
  /// "ActivateButtonController", "ShowTitleBoard", or a message without arguments that a subclass listens to.
  std::string initialAction;
  /// The button that gets the focus first.
  Ref<GenericButton> activeButton;

  /// Slides to the middle of the world. The very first `Show` or `Hide` always moves; later ones only when
  /// they change something.
  virtual void Show();
  /// Slides back to where the section was created, and then switches it off.
  virtual void Hide();
  virtual void Deactivate();
  virtual bool IsVisible() const { return isVisible; }

  virtual void ActivateButtonController();
  /// Subclasses lay their content out and then call this, or they are asked again in every frame.
  virtual void AdjustPositions();
  virtual void ShowTitleBoard() {}

  bool HandleButtonDown(GenericButton& button) override;
  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  virtual void onDoneHiding() { Deactivate(); }
  virtual void onDoneShowing() {}

  /// Where the section hides.
  Vec3 initialPosition{0};
  float startDisplayTime = 0;
  bool isVisible = true;
  bool isFirstAction = true;
  Ref<ButtonController> buttonController;

 private:
  void RunInitialAction();
  void SlideTo(Vec3 position, void (SectionController::*onDone)());
};

}  // namespace zorva
