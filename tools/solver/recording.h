#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva::solver {

/// One go at a level. It names no pixel and no random number, so only a change to the physics or to the
/// tower itself can spoil it.
struct Recording {
  struct Tap {
    /// Counted from the moment the level is ready to play.
    int frame;
    /// Counted from 0, block by block, in the reading order of the pieces' first cells.
    int piece;
  };

  std::vector<Tap> taps;

  /// Reads "FRAME:PIECE FRAME:PIECE ..."; nothing when the text is anything else.
  static std::optional<Recording> Parse(std::string_view text);
  std::string Text() const;

  /// The same taps by somebody who takes `frames` longer over each.
  Recording Slowed(int frames) const;
};

}  // namespace zorva::solver
