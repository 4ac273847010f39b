/*
 * Finds out whether a player can get out of where an outing has ended. FindWayHome taps whatever
 * button leads on until the title can be played from. HasWayOut asks less: within a few seconds
 * the app must quit, change scene or offer something to tap, before or after Escape.
 */
#include "monkey/way_home.h"

#include <algorithm>

#include "content/scenes.h"
#include "platform/device.h"
#include "screens/scene_names.h"

namespace zorva::monkey {
namespace {

constexpr std::string_view kGameScenes[] = {content::kFirstScene, kLoadingScene, kTitleScene,
                                            kLevelSelectScene,    kLevelScene,   kStatScene};

/// The first that is within reach is taken.
constexpr std::string_view kWaysOut[] = {"AdCloseButton", "BrowserBackButton", "OkButton",    "AgreeButton",
                                         "NoButton",      "RefuseSkipButton",  "HomeButton",  "BackButton",
                                         "QuitButton",    "OptionsButton",     "PauseButton", "ResumeButton"};

// 120 tries of half a second make 60 seconds of waiting, not counting the taps.
constexpr float kSecondsPerTry = 0.5f;
constexpr int kTries = 120;
/// Long enough for a slide, a fade or a splash to end.
constexpr float kSecondsToSettle = 3;

bool IsHome() { return Scenes::ActiveName() == kTitleScene && Driver::Reachable("PlayButton"); }

bool AnythingWithinReach() {
  return std::ranges::any_of(ActiveObjects(),
                             [](const auto& object) { return bool(Driver::TapPoint(*object)); });
}

}  // namespace

bool IsGameScene(std::string_view name) { return std::ranges::count(kGameScenes, name) > 0; }

bool FindWayHome(Driver& driver) {
  for (int i = 0; i < kTries; ++i) {
    // Waiting comes first, so a slide or a scene change from the last tap has time to end before
    // the next look.
    driver.Wait(kSecondsPerTry);
    if (IsHome()) return true;
    const auto way = std::ranges::find_if(kWaysOut, [](auto name) { return bool(Driver::Reachable(name)); });
    // With no button in reach the try is spent waiting.
    if (way != std::end(kWaysOut)) driver.Tap(*Driver::TapPoint(*Driver::Reachable(*way)));
  }
  return false;
}

bool HasWayOut(Driver& driver) {
  const std::string scene(Scenes::ActiveName());
  const auto isOut = [&] {
    return Device::IsQuitting() || Scenes::ActiveName() != scene || AnythingWithinReach();
  };
  if (driver.WaitUntil(isOut, kSecondsToSettle)) return true;
  // Escape is pressed only if the first wait found nothing, and gets the same time to work.
  driver.Press(Key::Escape);
  return driver.WaitUntil(isOut, kSecondsToSettle);
}

}  // namespace zorva::monkey
