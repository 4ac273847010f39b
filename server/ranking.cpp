/*
 * Ranks scores with sorted runs of rows, one row for each distinct score. Add finds the run and
 * then the row by binary search, and halves a run that has grown too long, so that an insertion
 * moves few rows. RankOf adds the totals of the runs above the score and counts rows in one run
 * only.
 */
#include "server/ranking.h"

#include <algorithm>
#include <span>

namespace zorva::server {
namespace {

constexpr size_t kMaxRunLength = 1024;

int64_t Total(std::span<const ScoreRow> rows) {
  int64_t total = 0;
  for (const ScoreRow& row : rows) total += row.count;
  return total;
}

/// The first of the rows that is not above `score`.
auto PlaceOf(auto& rows, int score) {
  return std::ranges::lower_bound(rows, score, std::greater(), &ScoreRow::score);
}

}  // namespace

void Ranking::Add(int score) {
  // The search below leaves out the last run, so there has to be one.
  if (runs_.empty()) runs_.emplace_back();
  // The last run takes whatever is below all others.
  const auto run = std::partition_point(runs_.begin(), runs_.end() - 1,
                                        [&](const Run& each) { return each.rows.back().score > score; });
  auto row = PlaceOf(run->rows, score);
  if (row == run->rows.end() || row->score != score) row = run->rows.insert(row, {score});
  ++row->count;
  ++run->total;
  // Split inserts into runs_, which invalidates the iterator, so this must stay the last step.
  if (run->rows.size() > kMaxRunLength) Split(run);
}

void Ranking::Split(std::vector<Run>::iterator run) {
  // A run of 1025 rows keeps the best 512 and hands 513 on, so neither part is empty.
  const auto middle = run->rows.begin() + std::ssize(run->rows) / 2;
  Run lower{.rows = {middle, run->rows.end()}};
  lower.total = Total(lower.rows);
  run->rows.erase(middle, run->rows.end());
  run->total -= lower.total;
  runs_.insert(run + 1, std::move(lower));
}

int64_t Ranking::RankOf(int score) const {
  int64_t rank = 1;
  for (const Run& run : runs_) {
    // With 900 submitted twice, 700 once and 500 four times, 700 has rank 1 + 2 = 3. A score of
    // 400 passes every run and has rank 1 + 7 = 8.
    if (run.rows.back().score <= score) return rank + Total({run.rows.begin(), PlaceOf(run.rows, score)});
    rank += run.total;
  }
  return rank;
}

std::vector<ScoreRow> Ranking::Top(size_t limit) const {
  std::vector<ScoreRow> top;
  for (auto run = runs_.begin(); run != runs_.end() && top.size() < limit; ++run) {
    std::copy_n(run->rows.begin(), std::min(run->rows.size(), limit - top.size()), std::back_inserter(top));
  }
  return top;
}

}  // namespace zorva::server
