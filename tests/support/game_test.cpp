#include "support/game_test.h"

#include "platform/files.h"

namespace zorva {
namespace {

/// Ends the test, since the steps that follow would make no sense.
void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint + " in " + Scenes::ActiveName());
}

}  // namespace

void GameTest::Start(const std::string& scene) {
  if (game) CheckErrors();
  GameOptions options{Config(), server, scene};
  options.app.settingsFile = settingsFile_;
  game.emplace(options);
  driver.emplace(game->Platform());
}

void GameTest::UseSettings(std::string_view json) {
  settingsFile_ = dataFolder.Path() / "settings.json";
  Require(WriteFile(*settingsFile_, json), "can't write the settings");
}

void GameTest::Tap(std::string_view name) {
  Require(driver->TapOn(name), fmt::format("no tap reaches {}", name));
}

void GameTest::AwaitScene(std::string_view name) {
  Require(driver->WaitUntil([&] { return Scenes::ActiveName() == name; }),
          fmt::format("{} never came", name));
  Frames(1);
}

void GameTest::StartLevel(std::string_view category, int number) {
  if (!game) Start();
  Player().Start(category, number);
}

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(ActiveObjects(),
                             [&](const Ref<SceneObject>& object) { return Driver::TextOf(*object) == text; });
}

}  // namespace zorva
