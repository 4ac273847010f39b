#pragma once

#include "foundation/game_manager.h"
#include "support/game_test.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {

/// The real level scene, on towers that a test draws for itself.
class TowerTest : public GameTest {
 protected:
  using Outcome = LevelPlayer::Outcome;

  /// Four planks in two blocks, A to D from the top; taken in that order, they win for 48 points.
  static constexpr std::string_view kPlanks =
      "AAAAAA\nAAAAAA\nBBBBBB\nBBBBBB\n\nCCCCCC\nCCCCCC\nDDDDDD\nDDDDDD";
  /// Without B, the plank A tips the player piece over the side.
  static constexpr std::string_view kSeesaw =
      "AAAAAA\nC....B\nC....B\nC....B\nC....B\n\nDDDDDD\nDDDDDD\nDDDDDD\nDDDDDD";

  /// From a level file's text, with a white palette unless it has one.
  static LevelData Drawn(std::string_view text);
  /// Plays it in the place of that level of the first stage.
  void Play(std::string_view text, int number = 1) { Play(Drawn(text), number); }
  void Play(LevelData level, int number = 1);
  void PlayEndless();

  /// The first piece of that letter that is still in play.
  static PieceScript& Piece(char letter);
  /// Taps these pieces away, letting the tower settle after each.
  void Take(std::string_view letters);
  /// Runs until `done` holds; the test ends if it never does.
  void Await(const std::function<bool()>& done, float maxSeconds = 10);
  void AwaitControl(std::string_view name);
  /// Waits until a retry has rebuilt the level.
  void AwaitRebuild();

  static LevelGuiManager& Hud() { return *LevelGuiManager::instance; }
  static LevelCreator& Builder() { return *LevelCreator::instance; }
  static int Score() { return GameManager::instance->currentScore; }
};

}  // namespace zorva
