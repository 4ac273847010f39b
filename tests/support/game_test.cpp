/*
 * Turns a journey through the whole game into steps, where one that can't be taken throws with the
 * active scene's name. `Start` builds the game and then a driver on its platform; taps and waits
 * go through that driver, so a run must have started first.
 */
#include "support/game_test.h"

#include "platform/canvas.h"
#include "platform/files.h"
#include "screens/buttons/generic_button.h"

namespace zorva {
namespace {

/// Ends the test, since the steps that follow would make no sense.
void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint + " in " + Scenes::ActiveName());
}

}  // namespace

void GameTest::Start(const std::string& scene) {
  // Checks the run that is ending, which also sets the expected errors back to zero for the next
  // one.
  if (game) CheckErrors();
  GameOptions options{Config(), server, scene};
  options.app.settingsFile = settingsFile_;
  game.emplace(options);
  // Made anew, since the old driver was built on the platform of the game just replaced.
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
  // Lets the new scene run a frame before the caller acts on it.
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

std::vector<std::string> GameTest::FocusShownOn() {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (object->name == "FocusRing") names.push_back(object->GetComponentInParent<Selectable>()->Name());
    if (object->name == "Highlighter") names.push_back(object->GetComponentInParent<GenericButton>()->Name());
  }
  return names;
}

}  // namespace zorva
