#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorva::server {

/// A score, and how many times it was submitted.
struct ScoreRow {
  int score = 0;
  int64_t count = 0;

  bool operator==(const ScoreRow&) const = default;
};

/// The scores of one level, best first. They are kept in runs that know their totals, so that a rank among a
/// million scores takes a couple of thousand additions.
class Ranking {
 public:
  void Add(int score);

  /// 1 plus the number of submissions above `score`.
  int64_t RankOf(int score) const;
  std::vector<ScoreRow> Top(size_t limit) const;

 private:
  struct Run {
    std::vector<ScoreRow> rows;
    int64_t total = 0;
  };

  void Split(std::vector<Run>::iterator run);

  std::vector<Run> runs_;  ///< None is empty.
};

}  // namespace zorva::server
