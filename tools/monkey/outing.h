#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorva::monkey {

/// One stretch of the monkey's play, on a data folder of its own. The same outing always goes the same way.
struct Outing {
  std::string scene;
  /// Decides the gestures, and also whether the player is new and whether the server answers.
  uint64_t seed = 1;
  int frames = 2000;
  bool draws = true;

  /// The command that repeats it.
  std::string Command() const;
};

struct Report {
  /// Empty when all went well.
  std::string fault;
  /// The frames that the monkey spent in each scene.
  std::map<std::string, int64_t> frames;
  int64_t gestures = 0;
};

/// Lets the monkey play, starting the game again whenever it quits. It is a fault when the frame loop catches
/// an error, when an object's place is no number, and when there is no way back to the title in the end.
/// `trace` gets every gesture and the log.
Report Run(const Outing& outing, std::ostream* trace = nullptr);

/// The path of an active object whose place, turn or size is not finite.
std::optional<std::string> MisplacedObject();

std::vector<std::string> AllScenes();

}  // namespace zorva::monkey
