#pragma once

#include "legacy/game_screen/game_screen_controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"

namespace zorva {

/// A board of the game screen, which slides to the middle of the world whatever the time scale.
class GameBoard : public ScreenController {
 protected:
  void OnCreate() override { gameScreenController = FindComponent<GameScreenController>(); }

  void SlideIn();
  /// Switches the board off and sends it that far down.
  void Drop(float distance);
  void Center();

  Ref<GameScreenController> gameScreenController;
};

/// Celebrates a win with the particles of its descendant "Particle".
class WinBoardController : public GameBoard {
 public:
  // Deliberately inert.
  Vec3 cameraOriginalPosition{0};
  Ref<Camera> activeCamera;

  void Show() override;
  void Hide() override;
  /// Leaves a board that is off, off.
  void ShowWithoutTween() { Center(); }
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;

  Ref<ParticleSystem> particle;
};

/// Says that the game is paused. It answers no button.
class PauseBoardController : public GameBoard {
 public:
  void Show() override { SlideIn(); }
  void Hide() override;
  void ShowWithoutTween();
  void HandleButtonClick(GenericButton&) override {}

 private:
  void OnStart() override {}
};

}  // namespace zorva
