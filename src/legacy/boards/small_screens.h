#pragma once

#include "screens/screen_controller.h"

namespace zorva {

/// The oldest level selection, whose buttons start the levels by themselves.
class LevelSelectScreenController : public ScreenController {
 public:
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Stands for a few frames, and then loads the level-select scene.
class LoadingLevelSelectorScreenController : public ScreenController {
 private:
  void OnStart() override;
  void OnFrame() override;

  int counter = 4;
};

/// Greets the player after the last numbered level, and links to the maker's pages.
class GameWonScreenController : public ScreenController {
 public:
  AudioClip winGameSound, winGameSound2;
  /// What "Sign up" opens, if the scene has anything to say.
  Ref<SceneObject> signupPopUp;

  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;
};

/// A plainer closing screen, with its buttons on a bottom bar.
class WinGameScreenController : public ScreenController {
 public:
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace zorva
