/*
 * Keeps the key-value table in memory and mirrors it to a SQLite file. Reads look only at the map;
 * setters change the map and note the key, and `Commit` hands both to the file. `Open` has to come
 * first for anything to reach the disk, and it drops changes noted before it. Without a usable
 * file the same calls work on the map alone, and `Commit` returns early.
 */
#include "platform/store.h"

#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/store/store_file.h"

namespace zorva {
namespace {

using namespace std::chrono_literals;

// How long a commit waits for another copy of the game. An ordinary one can try again in the next frame.
constexpr auto kFramePatience = 10ms;
constexpr auto kSavePatience = 2000ms;

struct StoreState {
  // Holds every key named in `changes.keys`, because `StoreFile::Write` looks each one up with
  // `at`.
  StoreValues values;
  StoreChanges changes;
  // Empty while the store lives in memory only.
  std::optional<StoreFile> file;
  bool saveRequested = false;
  // Set from the first failed commit until one succeeds, so that a run of failures gives one
  // warning.
  bool failing = false;
};

StoreState& State() { return RunState<StoreState>(); }

// Null both for an absent key and for a value of another type. The pointer leads into the map, so
// it must not be kept across a write.
template <class T>
const T* Find(std::string_view key) {
  const auto found = State().values.find(key);
  return found == State().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Store::Value value) {
  // An equal value notes no change and costs no transaction. The type counts too: over a stored
  // int 1, `SetInt` with 1 does nothing, but `SetFloat` with 1 replaces it.
  if (Store::Get(key) == value) return;
  State().values.insert_or_assign(std::string(key), std::move(value));
  State().changes.keys.emplace(key);
}

void Load(const std::filesystem::path& file) { State().values = State().file.emplace(file).Read(); }

void LoadOrReplace(const std::filesystem::path& file) {
  try {
    Load(file);
  } catch (const SQLite::Exception& error) {
    // A sound file that is merely busy must not be renamed; `Open` catches this and falls back to
    // memory.
    if (!StoreFile::MeansDamage(error)) throw;
    // If `Read` was what failed, the database is still open, and it has to be closed before its
    // file is renamed.
    State().file.reset();
    const std::filesystem::path aside = StoreFile::MoveAside(file);
    LogWarning("The saved game was damaged ({}). It has been kept as {}, and the game starts afresh.",
               error.what(), aside.string());
    Load(file);
  }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::optional<Store::Value> Store::Get(std::string_view key) {
  const auto found = State().values.find(key);
  return found == State().values.end() ? std::nullopt : std::optional(found->second);
}

bool Store::HasKey(std::string_view key) { return State().values.contains(key); }

std::vector<std::string> Store::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : State().values) keys.push_back(key);
  return keys;
}

void Store::DeleteAll() {
  State().values.clear();
  // Also forgets the keys noted earlier, which are no longer in `values`. Keys set afterwards are
  // noted afresh and written after the deletion.
  State().changes = {.cleared = true};
}

void Store::Save() { State().saveRequested = true; }

void Store::Open(const std::filesystem::path& file) {
  StoreState& state = State();
  state.changes = {};
  try {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Both `SQLite::Exception` and `std::filesystem::filesystem_error` are runtime errors, so
    // either ends in the fallback below.
    LoadOrReplace(file);
  } catch (const std::runtime_error& error) {
    LogWarning("Progress can't be saved in {} ({}). It will last until the game is closed.", file.string(),
               error.what());
    state.file.reset();
    state.values = StoreFile::Salvage(file);
  }
}

void Store::Commit() {
  StoreState& state = State();
  const bool save = std::exchange(state.saveRequested, false);
  if (!state.file) return;
  try {
    if (state.changes.Any()) {
      state.file->Write(state.values, state.changes, save ? kSavePatience : kFramePatience);
      // Reached only once the transaction is through; a throw from `Write` leaves the changes for
      // the next commit.
      state.changes = {};
    }
    // Runs even without changes in this frame, since earlier commits may still await their flush.
    if (save) state.file->Flush();
    // Keeping up with a second copy of the game stops this one from replacing its records with worse ones.
    if (state.file->HasNews()) state.values = state.file->Read();
    state.failing = false;
  } catch (const SQLite::Exception& error) {
    if (!std::exchange(state.failing, true)) {
      LogWarning("Progress can't be saved just now ({}). The game will keep trying.", error.what());
    }
  }
}

bool Store::HasFile() { return State().file.has_value(); }

}  // namespace zorva
