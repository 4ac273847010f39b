#pragma once

#include "screens/buttons/rubber_button.h"

namespace zorva {

/// Switches itself off after its bounce instead of reporting a click.
class GoButton : public RubberButton {
 private:
  void DoneZoomOut() override { SetActive(false); }
};

/// Lights up instead of bouncing and stays lit; its receiver gets only the pre-click. It takes no taps while
/// the world map plays a video.
class InfoButton : public RubberButton {
 private:
  void OnPressed() override;
  void OnReleased() override;
  void ZoomIn() override;
  void ZoomOut() override {}
  void DoneZoomOut() override {}
};

/// Opens the options dialog after any release, and reports no click.
class OptionsButton : public RubberButton {
 public:
  /// When left empty, the object named "OptionsDialog".
  Ref<SceneObject> optionsDialog;

 private:
  void OnCreate() override;
  bool IsValidClick() override { return true; }
  void DoneZoomOut() override;
};

/// Closes a dialog at once, and then reports its click.
class CloseDialogButton : public RubberButton {
 public:
  Ref<SceneObject> dialog;

 private:
  void DoneZoomOut() override;
};

/// One of a set of choices: it reports its click at the press, and has a "SelectedState" child.
class SelectableButton : public RubberButton {
 public:
  void ShowSelectedState() { zorva::SetActive(selectedStateLayer, true); }
  void HideSelectedState() { zorva::SetActive(selectedStateLayer, false); }

 protected:
  void OnCreate() override;
  void OnPressed() override;
  /// The press has reported the click already.
  bool IsValidClick() override { return false; }
  void ZoomIn() override { RubberButton::DoneZoomOut(); }

 private:
  Ref<SceneObject> selectedStateLayer;
};

}  // namespace zorva
