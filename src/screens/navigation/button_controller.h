#pragma once

#include <vector>

#include "platform/graphics/renderers.h"
#include "screens/buttons/generic_button.h"

namespace zorva {

/// Keeps the focus among a screen's collider buttons, for keys, a remote or a pad. It steps aside while touch
/// is in use, and while a dialog that does not own the focused button is visible.
class ButtonController : public Component {
 public:
  using Buttons = std::vector<Ref<GenericButton>>;

  /// The buttons on the object's own children join on the first frame.
  Buttons listOfButtons;
  Ref<GenericButton> activeButton;
  /// Readouts for debugging a stick; only the first is written.
  Ref<TextMesh> hTextMesh, vTextMesh;

  /// Adds the buttons on the container's children.
  void AddButtons(const SceneObject& containerObject);
  void SetActiveButton(const Ref<GenericButton>& newActiveButton);
  void UnhighlightAll();
  /// The first of the buttons that can take the focus.
  Ref<GenericButton> FindActive(const Buttons& genericButtonsList, bool shouldSetAsActive);

  virtual void HandleButtonClick(GenericButton& button);
  /// While a dialog that does not own the focused button is visible, or its own dialog is out of sight.
  bool YieldsToDialog() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnAppQuitting() override;

 private:
  struct Direction;

  void OnFrame() override;
  void ListButtonsOf(const SceneObject& container);
  bool YieldsToTouch();
  /// The stronger axis alone; nothing while a held stick waits to repeat.
  std::optional<Vec2> ReadAxes();
  void MoveFocus(const Direction& direction);
  void ActivateFocusedButton();

  float previousXAxisValue = 0;
  float previousYAxisValue = 0;
  bool isControllerAvailable = false;
  bool isTouchDetected = false;
  float lastJoystickMoveTime = 0;
};

}  // namespace zorva
