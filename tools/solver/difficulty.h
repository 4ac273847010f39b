#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <optional>
#include <string>

namespace zorva::solver {

struct WinRate {
  int wins = 0;
  int plays = 0;

  float Share() const { return plays > 0 ? float(wins) / float(plays) : 0; }
};

/// How the two players of players.h fare on a level.
struct Difficulty {
  WinRate careless, careful;

  /// Reads "WINS/PLAYS WINS/PLAYS"; nothing when the text is anything else.
  static std::optional<Difficulty> Parse(std::string_view text) {
    Difficulty read;
    const int count = std::sscanf(std::string(text).c_str(), "%6d/%6d %6d/%6d", &read.careless.wins,
                                  &read.careless.plays, &read.careful.wins, &read.careful.plays);
    return count == 4 ? std::optional(read) : std::nullopt;
  }

  std::string Text() const {
    return fmt::format("{}/{} {}/{}", careless.wins, careless.plays, careful.wins, careful.plays);
  }
};

}  // namespace zorva::solver
