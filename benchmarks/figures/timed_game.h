#pragma once

#include "playtest/level_player.h"
#include "support/scene_test.h"

namespace zorva::figures {

/// The whole game with a new player's records, driven without a window.
class TimedGame {
 public:
  /// An empty name is a normal start.
  explicit TimedGame(std::string_view scene = {}, uint64_t seed = 1);

  /// The seconds that each frame run by `play` takes.
  std::vector<double> FrameTimes(const std::function<void()>& play);

  // Each of these ends the measuring when it can't be done.
  void Tap(std::string_view name);
  void AwaitScene(std::string_view name);
  void AwaitLevel();

 private:
  TempFolder dataFolder_;

 public:
  Game game;
  Driver driver{game.Platform()};
  LevelPlayer player{game, driver};
};

}  // namespace zorva::figures
