#include "server/score_table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

namespace zorva::server {
namespace {

/// Two copies of the game share one file.
constexpr int kBusyTimeoutMs = 1000;

SQLite::Database OpenDatabase(const std::filesystem::path& file) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  database.exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS submissions (level_number INTEGER NOT NULL, score INTEGER NOT NULL)");
  return database;
}

}  // namespace

struct ScoreTable::File {
  explicit File(const std::filesystem::path& path) : database(OpenDatabase(path)) {}

  void Append(std::span<const Submission> submissions) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Submission& submission : submissions) {
      insert.tryReset();
      insert.bind(1, submission.levelNumber);
      insert.bind(2, submission.score);
      insert.exec();
    }
    transaction.commit();
  }

  SQLite::Database database;
  SQLite::Statement insert{database, "INSERT INTO submissions (level_number, score) VALUES (?, ?)"};
};

ScoreTable::ScoreTable(const std::filesystem::path& file) try : file_(std::make_unique<File>(file)) {
  SQLite::Statement rows(file_->database, "SELECT level_number, score FROM submissions");
  while (rows.executeStep()) rankings_[rows.getColumn(0).getInt()].Add(rows.getColumn(1).getInt());
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("Can't keep scores in {}: {}", file.string(), error.what()));
}

ScoreTable::~ScoreTable() = default;

void ScoreTable::Add(std::span<const Submission> submissions) {
  {
    const std::scoped_lock lock(fileMutex_);
    file_->Append(submissions);
  }
  const std::scoped_lock lock(rankingsMutex_);
  for (const Submission& submission : submissions) rankings_[submission.levelNumber].Add(submission.score);
}

Standing ScoreTable::Look(int levelNumber, int score, size_t limit) const {
  const std::scoped_lock lock(rankingsMutex_);
  const auto found = rankings_.find(levelNumber);
  if (found == rankings_.end()) return {};
  return {found->second.RankOf(score), found->second.Top(limit)};
}

}  // namespace zorva::server
