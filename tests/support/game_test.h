#pragma once

#include "app/game.h"
#include "playtest/level_player.h"
#include "support/scene_test.h"

namespace zorva {

/// The whole game with its real scenes, for journeys. Each step fails the test when it can't be taken.
class GameTest : public AppTest {
 protected:
  /// Starts the game, ending any earlier run first; the data folder stays. An empty name is a normal start.
  void Start(const std::string& scene = {});
  /// Overrides members of the default settings from the next `Start` on.
  void UseSettings(std::string_view json);

  /// Waits until a tap would reach the named object, and taps it.
  void Tap(std::string_view name);
  void AwaitScene(std::string_view name);
  /// Starts a level as if it had been picked, and the game first if need be, and waits until it is ready.
  void StartLevel(std::string_view category, int number);
  /// For playing the level.
  LevelPlayer Player() { return {game.value(), driver.value()}; }
  void Frames(int count) { driver->Frames(count); }
  void Wait(float seconds) { driver->Wait(seconds); }

  /// Some active object shows exactly this text.
  static bool Shows(std::string_view text);
  /// The controls whose focus rings show, on the canvas and among the collider buttons.
  static std::vector<std::string> FocusShownOn();

  /// Passed as the server's address from the next `Start` on.
  std::string server;
  std::optional<Game> game;

 private:
  std::optional<std::filesystem::path> settingsFile_;
};

}  // namespace zorva
