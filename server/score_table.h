#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "server/ranking.h"

namespace zorva::server {

struct Submission {
  int levelNumber = 0;
  int score = 0;
};

/// Where a score stands in a level, and who leads it.
struct Standing {
  int64_t rank = 1;
  std::vector<ScoreRow> top;
};

/// Every submitted score: appended to a SQLite file, and ranked in memory. Safe to use from many threads.
/// Failures of the file are thrown as `std::runtime_error`.
class ScoreTable {
 public:
  /// Makes the file when absent.
  explicit ScoreTable(const std::filesystem::path& file);
  ~ScoreTable();

  /// All or none. Once this returns, they survive the death of the process.
  void Add(std::span<const Submission> submissions);
  Standing Look(int levelNumber, int score, size_t limit) const;

 private:
  struct Batch;
  struct File;

  void Write(Batch& batch);

  // Separate locks, so that neither a query nor joining a batch waits for the disk.
  std::mutex batchMutex_;
  std::shared_ptr<Batch> openBatch_;
  std::mutex fileMutex_;
  std::unique_ptr<File> file_;
  mutable std::mutex rankingsMutex_;
  std::map<int, Ranking> rankings_;
};

}  // namespace zorva::server
