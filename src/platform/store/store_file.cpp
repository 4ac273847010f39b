#include "platform/store/store_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <limits>
#include <thread>
#include <utility>

#include "platform/http.h"

namespace zorva {
namespace {

using namespace std::chrono_literals;

constexpr auto kOpenPatience = 2000ms;
constexpr auto kOpenRetryPause = 10ms;

/// Nothing for what the store would never have written.
std::optional<Store::Value> ValueOf(const SQLite::Column& column) {
  if (column.isText()) return column.getString();
  if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
  if (column.isFloat() && std::abs(column.getDouble()) <= std::numeric_limits<float>::max()) {
    return float(column.getDouble());
  }
  return std::nullopt;
}

StoreValues ReadAll(SQLite::Database& database) {
  StoreValues values;
  SQLite::Statement rows(database, "SELECT key, value FROM entries");
  while (rows.executeStep()) {
    if (auto value = ValueOf(rows.getColumn(1))) values.emplace(rows.getColumn(0).getString(), *value);
  }
  return values;
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& file)
    : database_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, int(kOpenPatience.count())),
      dataVersion_(database_, "PRAGMA data_version") {
  // When two copies set up one new file, SQLite turns one of them away at once instead of making it wait.
  const auto deadline = std::chrono::steady_clock::now() + kOpenPatience;
  while (true) {
    try {
      Prepare();
      return;
    } catch (const SQLite::Exception& error) {
      if (error.getErrorCode() != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline) throw;
      std::this_thread::sleep_for(kOpenRetryPause);
    }
  }
}

void StoreFile::Prepare() {
  if (database_.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
    throw SQLite::Exception("its pages are inconsistent", SQLITE_CORRUPT);
  }
  // With a write-ahead log a commit survives the death of the process without waiting for the disk.
  database_.exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoreValues StoreFile::Salvage(const std::filesystem::path& file) {
  // An ordinary reader needs to make the log's index beside the file; one that takes it for immutable
  // doesn't.
  for (const char* options : {"mode=ro", "immutable=1"}) {
    try {
      SQLite::Database database(fmt::format("file:{}?{}", UrlEncode(file.string()), options),
                                SQLite::OPEN_READONLY | SQLite::OPEN_URI);
      return ReadAll(database);
    } catch (const SQLite::Exception&) {
      continue;
    }
  }
  return {};
}

bool StoreFile::MeansDamage(const SQLite::Exception& error) {
  // The plain error is what our statements meet in a sound database with a table of another shape.
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::filesystem::path StoreFile::MoveAside(const std::filesystem::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  std::filesystem::rename(file, aside);
  // A log left behind would be replayed into the new file.
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code absent;
    std::filesystem::rename(file.string() + companion, aside + companion, absent);
  }
  return aside;
}

StoreValues StoreFile::Read() {
  const int64_t version = DataVersion();
  StoreValues values = ReadAll(database_);
  readVersion_ = version;
  return values;
}

void StoreFile::Write(const StoreValues& values, const StoreChanges& changes,
                      std::chrono::milliseconds patience) {
  database_.setBusyTimeout(int(patience.count()));
  SQLite::Transaction transaction(database_, SQLite::TransactionBehavior::IMMEDIATE);
  if (changes.cleared) database_.exec("DELETE FROM entries");

  SQLite::Statement write(database_, "REPLACE INTO entries (key, value) VALUES (?, ?)");
  for (const std::string& key : changes.keys) {
    write.bind(1, key);
    std::visit([&](const auto& value) { write.bind(2, value); }, values.at(key));
    write.exec();
    write.reset();
  }
  transaction.commit();
  needsFlush_ = true;
}

void StoreFile::Flush() {
  if (std::exchange(needsFlush_, false)) database_.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

int64_t StoreFile::DataVersion() {
  dataVersion_.tryReset();
  dataVersion_.executeStep();
  const int64_t version = dataVersion_.getColumn(0).getInt64();
  // A statement left standing on a row would hold its snapshot open.
  dataVersion_.reset();
  return version;
}

}  // namespace zorva
