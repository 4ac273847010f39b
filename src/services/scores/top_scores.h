#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The server's answer to a query for the top scores.
struct TopScores {
  /// How many rows are asked for, and the most that are read.
  static constexpr int kLimit = 12;

  struct Row {
    int levelNumber = 0;
    int score = 0;
    /// How often the score was reached.
    int count = 0;

    bool operator==(const Row&) const = default;
  };

  enum class Fault {
    None,
    Refused,     ///< The server's status is not "OK".
    Unreadable,  ///< No JSON, or a member has the wrong form.
    BadRow,      ///< The rank and the rows before the bad one are good.
  };

  int playerRank = -1;
  std::vector<Row> rows;
  Fault fault = Fault::None;
  /// A few words on the fault.
  std::string detail;
};

TopScores ParseTopScores(std::string_view reply);

}  // namespace zorva
