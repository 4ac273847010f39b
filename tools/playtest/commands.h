#pragma once

#include <string>
#include <string_view>

#include "app/game.h"
#include "playtest/driver.h"

namespace zorva {

/// What the commands of a script act on.
struct Playtest {
  explicit Playtest(const GameOptions& options) : game(options), driver(game.Platform()) {}

  LogRecorder log;
  Game game;
  Driver driver;
};

/// Runs one line of a script and answers with one line of JSON. A script counts pixels from the top left.
std::string RunCommand(Playtest& playtest, std::string_view line);

}  // namespace zorva
