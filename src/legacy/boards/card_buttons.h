#pragma once

#include "screens/buttons/rubber_button.h"

namespace zorva {

/// Picks the card set that its object is named after, and goes on to the current board's scene.
class CardSetButton : public RubberButton {
 public:
  void Select();
  void Unselect() { zorva::SetActive(selectedStateLayer, false); }

  void HandleKeyDownFromNonTouch() override;

 private:
  void OnStart() override;
  void OnPressed() override;
  void DoneZoomOut() override;

  // Kept up, but they lock nothing.
  bool isLocked = false;
  int clickCount = 0;
  Ref<SceneObject> selectedStateLayer;
};

/// Shows how often a difficulty has been played and won, on its children "RatioText" and "PercentText".
class DifficultyButton : public GenericButton {
 public:
  int difficultyLevel = 0;

  void UpdateWinRate();
};

}  // namespace zorva
