#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace zorva::monkey {

/// One of the scenes that a player can get to, as against the samples and the older screens.
bool IsGameScene(std::string_view name);

/// Taps whatever closes, declines or goes back until the title's Play button is within reach. False when a
/// minute of that does not get there.
[[nodiscard]] bool FindWayHome(Driver& driver);

/// Whether a player could still go anywhere from here: something within reach of a tap, by itself after a
/// while or once Escape is pressed, or the scene or the app left. False is a dead end.
[[nodiscard]] bool HasWayOut(Driver& driver);

}  // namespace zorva::monkey
