/*
 * Joins the game, its driver and its player for the figures, and turns steps that fail into an end
 * of the measuring. Frame times come through the driver's afterFrame hook.
 */
#include "figures/timed_game.h"

#include "figures/measuring.h"

namespace zorva::figures {

// dataFolder_ must be declared before `game`, whose initialiser asks for its path.
TimedGame::TimedGame(std::string_view scene, uint64_t seed)
    : game({.app = {.dataFolder = dataFolder_.Path(), .seed = seed}, .scene = std::string(scene)}) {}

// Replaces any afterFrame hook and leaves none behind, so `play` must not set its own.
std::vector<double> TimedGame::FrameTimes(const std::function<void()>& play) {
  std::vector<double> times;
  driver.afterFrame = [&](std::chrono::duration<double> took) { times.push_back(took.count()); };
  play();
  driver.afterFrame = nullptr;
  return times;
}

void TimedGame::Tap(std::string_view name) {
  Require(driver.TapOn(name), fmt::format("no tap reaches {} in {}", name, Scenes::ActiveName()));
}

void TimedGame::AwaitScene(std::string_view name) {
  Require(driver.WaitUntil([&] { return Scenes::ActiveName() == name; }), fmt::format("{} never came", name));
}

void TimedGame::AwaitLevel() { Require(player.AwaitReady(), "the level never got ready"); }

}  // namespace zorva::figures
