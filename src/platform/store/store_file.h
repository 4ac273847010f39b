#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "platform/store.h"

namespace zorva {

using StoreValues = std::map<std::string, Store::Value, std::less<>>;

/// What the file has yet to be told.
struct StoreChanges {
  bool cleared = false;  ///< Everything was deleted, before `keys` were written.
  std::set<std::string, std::less<>> keys;

  bool Any() const { return cleared || !keys.empty(); }
};

/// The SQLite file behind the store, which other copies of the game may have open too. Every failure is a
/// `SQLite::Exception`.
class StoreFile {
 public:
  /// Opens and checks the file, making it when absent.
  explicit StoreFile(const std::filesystem::path& file);

  /// What a file holds that can't be opened for writing; empty when it can't be read either.
  static StoreValues Salvage(const std::filesystem::path& file);
  /// Whether opening failed for what is in the file, rather than for where it is.
  static bool MeansDamage(const SQLite::Exception& error);
  /// Gives the file a name that nothing has yet, and returns that.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  StoreValues Read();
  /// Whether another process has written since the last `Read`.
  bool HasNews() { return DataVersion() != readVersion_; }
  /// All of the changes or none. `patience` is how long to wait for another writer.
  void Write(const StoreValues& values, const StoreChanges& changes, std::chrono::milliseconds patience);
  /// Makes what was written survive a power cut as well.
  void Flush();

 private:
  void Prepare();
  int64_t DataVersion();

  SQLite::Database database_;
  SQLite::Statement dataVersion_;
  int64_t readVersion_ = 0;
  bool needsFlush_ = false;
};

}  // namespace zorva
