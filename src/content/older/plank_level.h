#pragma once

#include "content/older/kit/buttons.h"
#include "content/older/kit/focus.h"
#include "legacy/end_level/end_level_dialog_controller.h"
#include "legacy/game_screen/game_boards.h"
#include "legacy/hud/health_bar.h"
#include "screens/buttons/ggui_button.h"

namespace zorva::content::older {

/// The play of a numbered level: tap every plank away before the clock runs out. It ends the level through
/// the game event bus, and keeps the level's records.
class PlankLevel : public IButtonHandler {
 public:
  static constexpr float kFloorY = -4.4f;
  static constexpr float kPlankPitch = 1.3f;
  static constexpr std::string_view kTutorialPage = "Planks";

  /// From the bottom up. Each switches itself off when it is tapped.
  Buttons planks;
  Ref<SpriteRenderer> player;
  Ref<HealthBar> clock;
  Ref<GameScreenController> screen;
  Ref<EndLevelDialogController> results;
  Ref<WinBoardController> winBoard;
  Ref<PauseBoardController> pauseBoard;
  /// Switched on with the pause board.
  Ref<GGUIButton> unpauseButton;

  /// The height of a plank's middle with that many below it.
  static float PlankY(size_t planksBelow) { return kFloorY + (float(planksBelow) + 0.5f) * kPlankPitch; }
  static float PlayerY(size_t planksBelow);

  /// The keypad's button takes the top plank.
  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  void ShowTutorial() { screen->ShowOneTimeOnlyTutorial(kTutorialPage); }
  void FollowPause();
  void Restack();
  void Focus(GenericButton& button);
  void Win();
  void Lose();

  float secondsAllowed_ = 0;
  float secondsLeft_ = 0;
  bool isOver_ = false;
};

}  // namespace zorva::content::older
