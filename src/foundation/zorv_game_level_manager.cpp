/*
 * Turns questions about the player's progress into keyed reads and writes in the store, so the
 * class holds no state of its own. A key is a record's prefix, the category and, for a level's
 * records, the level number; the reader and the writer of a record share the prefix and so meet at
 * the same entry. The checks for a new record compare with what is stored and write nothing, so a
 * caller asks them before storing the new value. What was played last is also copied to the
 * GameManager instance when there is one.
 */
#include "foundation/zorv_game_level_manager.h"

#include "foundation/game_manager.h"
#include "platform/store.h"

namespace zorva {
namespace {

// What stands before the category in a key. A level's keys go on with "L" and its number.
constexpr std::string_view kUnlocked = "isUnlocked_";
constexpr std::string_view kNewlyUnlocked = "isNewlyUnlocked_";
constexpr std::string_view kBestTime = "bestTime_";
constexpr std::string_view kScore = "score_";
constexpr std::string_view kWins = "numOfWins_";
constexpr std::string_view kLoses = "numOfLoses_";
constexpr std::string_view kTotalWins = "numOfTotalWins_";
constexpr std::string_view kLastLevelPlayed = "lastLevelPlayed_";

// Keys for the whole game, used as they stand. Like the prefixes above they are part of the saved
// data: under a changed spelling, earlier progress is no longer found.
constexpr std::string_view kLastCategoryKey = "lastPlayedCategoryName";
constexpr std::string_view kLastLevelKey = "lastPlayedLevelNumber";
constexpr std::string_view kFirstGameKey = "isFirstGame";
constexpr std::string_view kAppOpenKey = "appOpen";

std::string KeyOf(std::string_view record, std::string_view category) {
  return fmt::format("{}{}", record, category);
}

// Category "infinite" and level 0 give "score_infiniteL0". The "L" keeps the number apart from a
// category that ends in a digit: "a1" with 2 gives "a1L2", while "a" with 12 gives "aL12".
std::string KeyOf(std::string_view record, std::string_view category, int levelNumber) {
  return fmt::format("{}{}L{}", record, category, levelNumber);
}

// A plain + 1 on a full counter would overflow, which is undefined for an int.
void Increment(std::string_view key) { Store::SetInt(key, SaturatingAdd(Store::GetInt(key), 1)); }

}  // namespace

// A stored value other than 1 reads as locked. Level 1 gets no special case, so the caller has to
// let it through.
bool ZorvGameLevelManager::IsUnlocked(std::string_view category, int levelNumber) {
  return Store::GetInt(KeyOf(kUnlocked, category, levelNumber)) == 1;
}

void ZorvGameLevelManager::SetUnlocked(std::string_view category, int levelNumber) {
  Store::SetInt(KeyOf(kUnlocked, category, levelNumber), 1);
}

bool ZorvGameLevelManager::IsNewlyUnlocked(std::string_view category, int levelNumber) {
  return Store::GetInt(KeyOf(kNewlyUnlocked, category, levelNumber)) == 1;
}

// Clearing the mark writes 0 and leaves the unlocked flag alone, so a level can stop being new and
// stay open.
void ZorvGameLevelManager::SetNewlyUnlocked(std::string_view category, int levelNumber, bool valueToPut) {
  Store::SetInt(KeyOf(kNewlyUnlocked, category, levelNumber), valueToPut ? 1 : 0);
}

// For current level 4 this opens level 5 and marks it as new. Each call sets the mark again, even
// on a level that was opened before.
void ZorvGameLevelManager::UnlockNextLevelAsNew(std::string_view category, int currentLevelNumber) {
  const int next = SaturatingAdd(currentLevelNumber, 1);
  SetUnlocked(category, next);
  SetNewlyUnlocked(category, next, true);
}

float ZorvGameLevelManager::GetBestTimeInSeconds(std::string_view category, int levelNumber) {
  // A damaged record below 0 could never be beaten, and the level would never count as won.
  const float stored = Store::GetFloat(KeyOf(kBestTime, category, levelNumber));
  // Written as a test for > 0 so that a stored NaN, which fails every comparison, also comes out
  // as 0.
  return stored > 0 ? stored : 0;
}

void ZorvGameLevelManager::SetBestTimeInSeconds(std::string_view category, int levelNumber,
                                                float timeInSeconds) {
  // Stored without a comparison, so a slower time replaces a faster one unless the caller has
  // checked. A time of 0 would read back as never won.
  Store::SetFloat(KeyOf(kBestTime, category, levelNumber), timeInSeconds);
}

bool ZorvGameLevelManager::IsBestTimeInSeconds(std::string_view category, int levelNumber,
                                               float timeInSeconds) {
  const float best = GetBestTimeInSeconds(category, levelNumber);
  // With 42.5 stored, 42.4 is a best time and 42.5 is not. With nothing won yet the answer is
  // false for every time, so the caller must store the first time without relying on this check.
  return best > 0 && timeInSeconds < best;
}

int ZorvGameLevelManager::GetHighScore(std::string_view category, int levelNumber) {
  return Store::GetInt(KeyOf(kScore, category, levelNumber));
}

void ZorvGameLevelManager::SetHighScore(std::string_view category, int levelNumber, int score) {
  Store::SetInt(KeyOf(kScore, category, levelNumber), score);
}

// An equal score is no high score. Ask before SetHighScore: afterwards the same score is compared
// with itself and the answer is false.
bool ZorvGameLevelManager::IsHighScore(std::string_view category, int levelNumber, int score) {
  return score > GetHighScore(category, levelNumber);
}

int ZorvGameLevelManager::GetNumberOfWins(std::string_view category, int levelNumber) {
  return Store::GetInt(KeyOf(kWins, category, levelNumber));
}

void ZorvGameLevelManager::IncrementNumberOfWins(std::string_view category, int levelNumber) {
  // The key is a temporary string that lives until the call ends, which is long enough for the
  // view that Increment takes.
  Increment(KeyOf(kWins, category, levelNumber));
}

int ZorvGameLevelManager::GetNumberOfLoses(std::string_view category, int levelNumber) {
  return Store::GetInt(KeyOf(kLoses, category, levelNumber));
}

void ZorvGameLevelManager::IncrementNumberOfLoses(std::string_view category, int levelNumber) {
  Increment(KeyOf(kLoses, category, levelNumber));
}

int ZorvGameLevelManager::GetNumberOfTotalWins(std::string_view category) {
  return Store::GetInt(KeyOf(kTotalWins, category));
}

// Kept apart from the wins of each level: IncrementNumberOfWins doesn't touch this total, so a win
// that should count in both needs both calls.
void ZorvGameLevelManager::AddNumberOfTotalWins(std::string_view category) {
  Increment(KeyOf(kTotalWins, category));
}

void ZorvGameLevelManager::SetNumberOfTotalWins(std::string_view category, int value) {
  Store::SetInt(KeyOf(kTotalWins, category), value);
}

int ZorvGameLevelManager::GetLastLevelNumberPlayed(std::string_view category) {
  // A category that was never played answers with its first level.
  return Store::GetInt(KeyOf(kLastLevelPlayed, category), 1);
}

// Writes the category's own record and the one for the whole game. SetLastPlayed alone leaves the
// category's record as it was.
void ZorvGameLevelManager::SetLastLevelNumberPlayed(std::string_view category, int levelNumber) {
  Store::SetInt(KeyOf(kLastLevelPlayed, category), levelNumber);
  SetLastPlayed(category, levelNumber);
}

void ZorvGameLevelManager::SetLastPlayed(std::string_view category, int levelNumber) {
  if (const Ref<GameManager>& game = GameManager::instance) {
    game->lastPlayedCategoryName = category;
    game->lastPlayedLevelNumber = levelNumber;
  }
  Store::SetString(kLastCategoryKey, category);
  Store::SetInt(kLastLevelKey, levelNumber);
}

std::string ZorvGameLevelManager::GetLastPlayedCategoryName() { return Store::GetString(kLastCategoryKey); }
// The default can't be 0, which is the endless mode's level number.
int ZorvGameLevelManager::GetLastPlayedLevelNumber() { return Store::GetInt(kLastLevelKey, -1); }

// A missing entry counts as the first game, until SetIsFirstGameToFalse writes 0.
bool ZorvGameLevelManager::IsFirstGame() { return Store::GetInt(kFirstGameKey, 1) == 1; }
void ZorvGameLevelManager::SetIsFirstGameToFalse() { Store::SetInt(kFirstGameKey, 0); }

int ZorvGameLevelManager::GetNumberOfTimesAppOpened() { return Store::GetInt(kAppOpenKey); }
void ZorvGameLevelManager::AddNumberOfTimesAppOpened() { Increment(kAppOpenKey); }
void ZorvGameLevelManager::SetNumberOfTimesAppOpened(int val) { Store::SetInt(kAppOpenKey, val); }

}  // namespace zorva
