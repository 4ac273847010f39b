#pragma once

#include <string_view>
#include <vector>

#include "app/game.h"
#include "foundation/level.h"
#include "playtest/driver.h"
#include "tower/play/piece_script.h"

namespace zorva {

/// Plays the level scene through a driver, for scripts, journeys and the solver.
class LevelPlayer {
 public:
  enum class Outcome { Open, Won, Lost };

  LevelPlayer(Game& game, Driver& driver) : game_(game), driver_(driver) {}

  /// Starts a level as if it had been picked, and runs until it is ready to play. Throws when the catalogue
  /// lacks it or it never gets ready.
  void Start(std::string_view category, int number);
  /// The same for a level that needn't be in the catalogue.
  void Start(Level level);
  void StartEndless();
  /// Runs until a level is ready and its loading screen has gone; false when none comes.
  [[nodiscard]] bool AwaitReady();
  /// Pauses, taps the retry button and waits for the new tower.
  [[nodiscard]] bool Retry();

  /// The pieces still in play, in the order in which they were built.
  static std::vector<Ref<PieceScript>> Pieces();
  /// The player piece.
  static SceneObject& Zorva();
  static Outcome Result();

  /// False, and nothing happens, when no tap would reach the piece.
  bool Tap(const PieceScript& piece);
  /// Runs until nothing moves or the level is decided; false when `maxSeconds` pass first.
  bool Settle(float maxSeconds = 6);

 private:
  void Open(std::optional<Level> level);

  Game& game_;
  Driver& driver_;
};

}  // namespace zorva
