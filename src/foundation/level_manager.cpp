/*
 * Keeps the player's progress in the store, one entry for each level and kind of record. A
 * constant for each kind holds its key suffix and the value that stands in when nothing is saved,
 * and most methods only read or write through one of these. Nothing is cached apart from the
 * background index, so a value written here is what the next read asks the store for. Counters and
 * sums stop at the largest int instead of wrapping.
 */
#include "foundation/level_manager.h"

#include <limits>

#include "platform/store.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

/// An int that the store holds once for each level.
struct Record {
  // Part of the saved key, so changing a suffix cuts players off from what they have stored under
  // it.
  std::string_view suffix;
  int fallback = 0;

  // Level 3 with the suffix "wins" gives "level3wins".
  std::string Key(int levelNumber) const { return fmt::format("level{}{}", levelNumber, suffix); }
  int Get(int levelNumber) const { return Store::GetInt(Key(levelNumber), fallback); }
  // For records that cannot sensibly be negative: a stored value below 0 reads as 0.
  int Positive(int levelNumber) const { return std::max(Get(levelNumber), 0); }
  void Set(int levelNumber, int value) const { Store::SetInt(Key(levelNumber), value); }
  // Starts from 0 if the stored count is negative, and stays at the largest int once there.
  void Increment(int levelNumber) const { Set(levelNumber, SaturatingAdd(Positive(levelNumber), 1)); }
};

constexpr Record kBestScore{""};
constexpr Record kUnlocked{"isUnlocked"};
constexpr Record kBeaten{"isBeaten"};
constexpr Record kPercentile{"percentile"};
constexpr Record kWins{"wins"};
constexpr Record kLoses{"loses"};
constexpr Record kStars{"stars"};
constexpr Record kStartingScore{"StartingScore"};
constexpr Record kLives{"Lives", LevelManager::defaultNumOfLives};
constexpr Record kWeapon{"WeaponUpgradeScriptIndex"};
// The fallback of -1 tells a slot that was never saved from one that holds index 0. The main
// weapon falls back to 0 instead.
constexpr Record kRearWeapon{"RearWeaponUpgradeScriptIndex", -1};
constexpr Record kSideWeapon{"SideWeaponUpgradeScriptIndex", -1};
constexpr Record kAccessoryWeapon{"AccesoryWeaponUpgradeScriptIndex", -1};

constexpr std::string_view kOverallBestKey = "bestScore";
constexpr float kFullHealth = 100;
// Reaches beyond the 27 level templates. A level with no score adds 0 to the total.
constexpr int kScoredLevels = 99;
constexpr int kScorePerStar = 15;
constexpr int kMaxStars = 3;
constexpr int kLevelsPerScene = 10;

std::string HealthKey(int levelNumber) { return fmt::format("level{}Health", levelNumber); }
std::string BackgroundKey(std::string_view cardSet) {
  return fmt::format("{}backgroundTextureIndex", cardSet);
}

// Adds in 64 bits, so that the sum cannot overflow before it is clamped. Taking 50 from a purse of
// 30 leaves 0.
void ChangeCoins(int64_t change) {
  const int64_t coins = LevelManager::GetAvailableCoins() + change;
  LevelManager::SetAvailableCoins(int(std::clamp<int64_t>(coins, 0, std::numeric_limits<int>::max())));
}

int SumOfBestScores(int lastLevelNumber) {
  int sum = 0;
  for (int number = 1; number <= lastLevelNumber; ++number) {
    sum = SaturatingAdd(sum, kBestScore.Positive(number));
  }
  return sum;
}

// Drops as many characters as the prefix has, without comparing them: "level-12" becomes "12". The
// minimum matters because substr throws when it starts past the end; a shorter name gives an empty
// view.
std::string_view WithoutPrefix(std::string_view levelName) {
  return levelName.substr(std::min(LevelManager::prefix.size(), levelName.size()));
}

}  // namespace

int LevelManager::GetAvailableCoins() { return Store::GetInt(COINS_KEY); }
void LevelManager::SetAvailableCoins(int coins) { Store::SetInt(COINS_KEY, coins); }
void LevelManager::AddCoins(int coinsToAdd) { ChangeCoins(coinsToAdd); }
// Widened before the sign changes, since the negative of the smallest int does not fit an int.
void LevelManager::RemoveCoins(int coinsToRemove) { ChangeCoins(-int64_t{coinsToRemove}); }

// Level 1 is open without a record, so a new player has somewhere to start.
bool LevelManager::IsUnlocked(int levelNumber) { return levelNumber == 1 || kUnlocked.Get(levelNumber) == 1; }
void LevelManager::SetUnlocked(int levelNumber) { kUnlocked.Set(levelNumber, 1); }
bool LevelManager::IsBeaten(int levelNumber) { return kBeaten.Get(levelNumber) == 1; }
void LevelManager::SetBeaten(int levelNumber) { kBeaten.Set(levelNumber, 1); }

// The first level has none before it and so passes.
bool LevelManager::IsPreviousLevelUnlocked(int levelNumber) {
  return levelNumber <= 1 || IsUnlocked(levelNumber - 1);
}

bool LevelManager::IsPreviousLevelBeaten(int levelNumber) {
  return levelNumber <= 0 || IsBeaten(levelNumber - 1);
}

// Searches downwards and ignores gaps: with 1, 2 and 5 stored as unlocked the result is 5. It
// reads the record itself, so the free pass that IsUnlocked gives level 1 does not count here.
int LevelManager::GetLastUnlockedLevelNumber() {
  int number = int(levelTemplates.size()) - 1;
  while (number > 0 && kUnlocked.Get(number) != 1) --number;
  return number;
}

int LevelManager::GetBestScore(int levelNumber) { return kBestScore.Positive(levelNumber); }
void LevelManager::SetBestScore(int levelNumber, int score) { kBestScore.Set(levelNumber, score); }

// Equalling the best score is not enough.
bool LevelManager::IsHighScore(int levelNumber, int newScore) { return newScore > GetBestScore(levelNumber); }
int LevelManager::GetTotalScore() { return SumOfBestScores(kScoredLevels); }

// If level 5 is the last one unlocked, this adds up levels 1 to 4. A result of 0 or 1 leaves
// nothing to add and gives 0.
int LevelManager::GetScoreUpToLevel(int /*levelNumber*/) {
  return SumOfBestScores(GetLastUnlockedLevelNumber() - 1);
}

// Works on the overall key, apart from the records that SetBestScore writes, so it changes neither
// GetBestScore nor GetTotalScore.
void LevelManager::SaveIfHighScore(int /*levelNumber*/, int newScore) {
  const int best = std::max(Store::GetInt(kOverallBestKey), 0);
  Log("bestScore={} newScore={}", best, newScore);
  if (newScore > best) Store::SetInt(kOverallBestKey, newScore);
}

int LevelManager::GetBestPercentile(int levelNumber) { return kPercentile.Positive(levelNumber); }

void LevelManager::SaveIfHighPercentile(int levelNumber, int newPercentile) {
  Log("SaveIfHighPercentile levelNumber={}", levelNumber);
  // With nothing stored the best is 0, so a percentile of 0 is not written.
  if (newPercentile > GetBestPercentile(levelNumber)) kPercentile.Set(levelNumber, newPercentile);
}

int LevelManager::GetNumberOfStars(int levelNumber) { return kStars.Positive(levelNumber); }
void LevelManager::SetNumberOfStars(int levelNumber, int numberOfStars) {
  kStars.Set(levelNumber, numberOfStars);
}
// One star for each full 15 points, up to three: 29 gives 1, 45 gives 3 and so does 200.
int LevelManager::CountNumberOfStarsFromScore(int /*levelNumber*/, int score) {
  return std::min(score / kScorePerStar, kMaxStars);
}

void LevelManager::AddWinningGame(int levelNumber) {
  Log("AddWinningGame levelNumber={}", levelNumber);
  kWins.Increment(levelNumber);
}

void LevelManager::AddLosingGame(int levelNumber) {
  Log("AddLosingGame levelNumber {}", levelNumber);
  kLoses.Increment(levelNumber);
}

int LevelManager::GetNumberOfWins(int levelNumber) { return kWins.Positive(levelNumber); }
int LevelManager::GetNumberOfLoses(int levelNumber) { return kLoses.Positive(levelNumber); }

int LevelManager::GetNumberOfGamesPlayed(int levelNumber) {
  return SaturatingAdd(GetNumberOfWins(levelNumber), GetNumberOfLoses(levelNumber));
}

// The share of games won, not wins for each loss: 3 wins and 1 loss give 0.75. Doubles keep the
// sum of two large counts from overflowing, and the test for wins also avoids dividing 0 by 0
// before the first game.
float LevelManager::GetWinningLosingRatio(int levelNumber) {
  const double wins = GetNumberOfWins(levelNumber);
  return wins > 0 ? float(wins / (wins + GetNumberOfLoses(levelNumber))) : 0;
}

void LevelManager::SaveStartingLevelScore(int levelNumber, int score) {
  kStartingScore.Set(levelNumber, score);
}
// Returned as stored, so a negative score survives, unlike the best score.
int LevelManager::GetStartingLevelScore(int levelNumber) { return kStartingScore.Get(levelNumber); }

void LevelManager::SaveNumberOfLives(int levelNumber, int lives) { kLives.Set(levelNumber, lives); }
int LevelManager::GetNumberOfLives(int levelNumber) { return kLives.Get(levelNumber); }

// Health is a float, so it cannot go through the int records and has a key of its own.
void LevelManager::SaveCurrentHealth(int levelNumber, float health) {
  Store::SetFloat(HealthKey(levelNumber), health);
}
float LevelManager::GetCurrentHealth(int levelNumber) {
  return Store::GetFloat(HealthKey(levelNumber), kFullHealth);
}

void LevelManager::SaveCurrentWeaponUpgradeScriptIndex(int levelNumber, int index) {
  kWeapon.Set(levelNumber, index);
}
int LevelManager::GetCurrentWeaponUpgradeScriptIndex(int levelNumber) { return kWeapon.Get(levelNumber); }

void LevelManager::SaveCurrentRearWeaponUpgradeScriptIndex(int levelNumber, int index) {
  kRearWeapon.Set(levelNumber, index);
}
int LevelManager::GetCurrentRearWeaponUpgradeScriptIndex(int levelNumber) {
  return kRearWeapon.Get(levelNumber);
}

void LevelManager::SaveCurrentSideWeaponUpgradeScriptIndex(int levelNumber, int index) {
  kSideWeapon.Set(levelNumber, index);
}
int LevelManager::GetCurrentSideWeaponUpgradeScriptIndex(int levelNumber) {
  return kSideWeapon.Get(levelNumber);
}

void LevelManager::SaveCurrentAccesoryWeaponUpgradeScriptIndex(int levelNumber, int index) {
  kAccessoryWeapon.Set(levelNumber, index);
}
int LevelManager::GetCurrentAccesoryWeaponUpgradeScriptIndex(int levelNumber) {
  return kAccessoryWeapon.Get(levelNumber);
}

// Matches the text against the templates and returns the position counted from 1, so "level-7"
// gives 7 but "level-07" gives -1.
int LevelManager::GetLevelNumber(std::string_view levelName) {
  Log("GetLevelNumber of {}", levelName);
  const auto found = std::ranges::find(levelTemplates, WithoutPrefix(levelName));
  if (found == levelTemplates.end()) return -1;
  const int number = int(found - levelTemplates.begin()) + 1;
  Log("returning {}", number);
  return number;
}

// Parses the number without consulting the templates: "level-40" gives 40 here and -1 from
// GetLevelNumber.
int LevelManager::GetLevelNumberFromLevelName(std::string_view levelName) {
  return ParseInt(WithoutPrefix(levelName)).value_or(-1);
}

// The place within a group of ten, counted from 0: level 10 gives 9 and level 11 gives 0 again.
// The saturating step keeps the smallest int from overflowing.
int LevelManager::GetLevelIndexInGameScene(int levelNumber) {
  return SaturatingAdd(levelNumber, -1) % kLevelsPerScene;
}

std::string LevelManager::GetGameSceneName(int levelNumber) { return fmt::format("Level{}", levelNumber); }

int LevelManager::GetCurrentBackgroundTextureIndex() {
  // The remembered index serves as the fallback and then takes the result, so a card set without a
  // choice of its own inherits the last one.
  currentBackgroundTextureIndex = Store::GetInt(BackgroundKey(cardSetName), currentBackgroundTextureIndex);
  return currentBackgroundTextureIndex;
}

void LevelManager::SetBackgroundTextureIndex(std::string_view cardSet, int index) {
  // Remembered even if the card set is not the current one. The getter still prefers a choice
  // stored for the current set.
  currentBackgroundTextureIndex = index;
  Store::SetInt(BackgroundKey(cardSet), index);
}

}  // namespace zorva
