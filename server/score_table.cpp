/*
 * Appends submissions to a SQLite file and mirrors them in rankings, which are rebuilt from the
 * file at the start. Add joins the open batch or opens one; the thread that opened it writes for
 * all, and the others wait for its outcome. Write closes the batch only once it holds the file, so
 * submissions gather while an earlier batch is being written. The batch lock may be taken inside
 * the file lock, never the other way round.
 */
#include "server/score_table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <future>

namespace zorva::server {
namespace {

/// Two copies of the game share one file.
constexpr int kBusyTimeoutMs = 1000;

SQLite::Database OpenDatabase(const std::filesystem::path& file) {
  // A bare file name has an empty parent path, so the path is made absolute first.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // In WAL mode with NORMAL, a commit outlives the process, though a power cut may undo the latest
  // ones.
  database.exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS submissions (level_number INTEGER NOT NULL, score INTEGER NOT NULL)");
  return database;
}

}  // namespace

/// The submissions that arrive while the file is busy. They share one transaction, which the first of them
/// writes.
struct ScoreTable::Batch {
  std::vector<Submission> submissions;
  std::promise<void> outcome;
  std::shared_future<void> written = outcome.get_future();
};

struct ScoreTable::File {
  explicit File(const std::filesystem::path& path) : database(OpenDatabase(path)) {}

  void Append(std::span<const Submission> submissions) {
    // IMMEDIATE takes SQLite's write lock up front, so waiting for another process happens before
    // the first insert. If an insert throws, the destructor rolls everything back.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Submission& submission : submissions) {
      // A statement must be reset before it is bound again. After a failed insert a reset reports
      // the old error once more, and tryReset doesn't throw it.
      insert.tryReset();
      insert.bind(1, submission.levelNumber);
      insert.bind(2, submission.score);
      insert.exec();
    }
    transaction.commit();
  }

  SQLite::Database database;
  // Prepared on database, so it must be declared after it.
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
  std::unique_lock lock(batchMutex_);
  const bool isFirst = !openBatch_;
  if (isFirst) openBatch_ = std::make_shared<Batch>();
  // Write clears openBatch_, so each caller keeps its own hold on the batch it joined.
  const std::shared_ptr<Batch> batch = openBatch_;
  batch->submissions.insert(batch->submissions.end(), submissions.begin(), submissions.end());
  lock.unlock();

  if (isFirst) Write(*batch);
  // Throws in every caller of the batch if the write failed.
  batch->written.get();
}

void ScoreTable::Write(Batch& batch) {
  try {
    std::unique_lock fileLock(fileMutex_);
    {
      const std::scoped_lock lock(batchMutex_);
      // From here on new arrivals open another batch, so this one no longer changes and can be
      // read without the lock.
      openBatch_.reset();
    }
    file_->Append(batch.submissions);
    fileLock.unlock();

    const std::scoped_lock lock(rankingsMutex_);
    // Done before the outcome is set, so that a caller who looks right after Add finds its score
    // counted.
    for (const auto& [levelNumber, score] : batch.submissions) rankings_[levelNumber].Add(score);
  } catch (...) {
    batch.outcome.set_exception(std::current_exception());
    return;
  }
  batch.outcome.set_value();
}

Standing ScoreTable::Look(int levelNumber, int score, size_t limit) const {
  const std::scoped_lock lock(rankingsMutex_);
  const auto found = rankings_.find(levelNumber);
  // A level without scores gives rank 1 and no leaders.
  if (found == rankings_.end()) return {};
  return {found->second.RankOf(score), found->second.Top(limit)};
}

}  // namespace zorva::server
