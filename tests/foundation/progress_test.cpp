/*
 * Checks the player's progress as it stands in the key-value store, written through
 * ZorvGameLevelManager and LevelManager. Everything takes a snapshot of the whole store, so a test
 * can compare all keys at once and also notice one too many. Limits, ties and absent entries are
 * covered beside the plain writes.
 */
#include "foundation/game_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/store.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using Progress = ZorvGameLevelManager;
using Stored = std::map<std::string, Store::Value>;
using Records = SceneTest;

constexpr int kMaxInt = std::numeric_limits<int>::max();

Stored Everything() {
  Stored stored;
  for (const std::string& key : Store::Keys()) stored.emplace(key, *Store::Get(key));
  return stored;
}

TEST_F(Records, KeepTheKeysThatSavedGamesUse) {
  const GameManager& game = Spawn<GameManager>();
  Progress::UnlockNextLevelAsNew("STAGE2", 4);
  Progress::SetBestTimeInSeconds("STAGE2", 4, 12.5f);
  Progress::SetHighScore(Progress::kEndlessCategory, Progress::kEndlessLevelNumber, 300);
  Progress::IncrementNumberOfWins("STAGE2", 4);
  Progress::IncrementNumberOfLoses("STAGE2", 4);
  Progress::IncrementNumberOfLoses("STAGE2", 4);
  Progress::AddNumberOfTotalWins("STAGE2");
  // Writes three entries, one of them the last category, and also updates the spawned manager.
  Progress::SetLastLevelNumberPlayed("STAGE2", 5);
  Progress::SetIsFirstGameToFalse();
  Progress::AddNumberOfTimesAppOpened();
  EXPECT_EQ(game.lastPlayedLevelNumber, 5);

  Restart();
  // The keys are a stored format: with other text, progress saved under these names would no
  // longer be found. Level 5 is unlocked because level 4 was the one passed in.
  const Stored expected = {
      {"isUnlocked_STAGE2L5", 1},   {"isNewlyUnlocked_STAGE2L5", 1},
      {"bestTime_STAGE2L4", 12.5f}, {"score_infiniteL0", 300},
      {"numOfWins_STAGE2L4", 1},    {"numOfLoses_STAGE2L4", 2},
      {"numOfTotalWins_STAGE2", 1}, {"lastLevelPlayed_STAGE2", 5},
      {"lastPlayedLevelNumber", 5}, {"lastPlayedCategoryName", "STAGE2"},
      {"isFirstGame", 0},           {"appOpen", 1},
  };
  EXPECT_EQ(Everything(), expected);
}

TEST_F(Records, OnlyBeatingAnEarlierResultIsARecord) {
  // Without an earlier time there is nothing to beat, so a first result is no record; nor is an
  // equal one below.
  EXPECT_FALSE(Progress::IsBestTimeInSeconds("A", 1, 9));
  Progress::SetBestTimeInSeconds("A", 1, 10);
  Progress::SetHighScore("A", 1, 10);
  EXPECT_TRUE(Progress::IsBestTimeInSeconds("A", 1, 9));
  EXPECT_FALSE(Progress::IsBestTimeInSeconds("A", 1, 10));
  EXPECT_TRUE(Progress::IsHighScore("A", 1, 11));
  EXPECT_FALSE(Progress::IsHighScore("A", 1, 10));
}

TEST_F(Records, CountersAndCoinsStopAtTheirLimits) {
  for (const char* key : {"numOfWins_AL1", "numOfLoses_AL1", "numOfTotalWins_A", "appOpen", "coins",
                          "level1wins", "level1loses", "level1", "level2"}) {
    Store::SetInt(key, kMaxInt);
  }
  const Stored before = Everything();
  Progress::IncrementNumberOfWins("A", 1);
  Progress::IncrementNumberOfLoses("A", 1);
  Progress::AddNumberOfTotalWins("A");
  Progress::AddNumberOfTimesAppOpened();
  LevelManager::AddCoins(5);
  // Negating the lowest int would overflow, so this checks that the coins still stay at the top.
  LevelManager::RemoveCoins(std::numeric_limits<int>::min());
  LevelManager::AddWinningGame(1);
  LevelManager::AddLosingGame(1);
  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(LevelManager::GetTotalScore(), kMaxInt);
  EXPECT_EQ(LevelManager::GetNumberOfGamesPlayed(1), kMaxInt);
  // Wins and losses are both at the limit, so the ratio must use their true sum; with the capped
  // count it would be 1.
  EXPECT_EQ(LevelManager::GetWinningLosingRatio(1), 0.5f);

  LevelManager::SetAvailableCoins(3);
  LevelManager::RemoveCoins(4);
  EXPECT_EQ(LevelManager::GetAvailableCoins(), 0);
}

TEST_F(Records, TheOlderScreensFindTheirWayThroughNumberedLevels) {
  EXPECT_EQ(LevelManager::GetLastUnlockedLevelNumber(), 0);
  // Level 1 counts as unlocked even with an empty store, though the last unlocked number is 0.
  EXPECT_TRUE(LevelManager::IsPreviousLevelUnlocked(2));
  EXPECT_FALSE(LevelManager::IsPreviousLevelUnlocked(3));

  for (const int number : {2, 4, 27}) LevelManager::SetUnlocked(number);
  for (const auto& [key, score] : {std::pair("level1", 10), {"level2", -5}, {"level3", 7}, {"level4", 100}}) {
    Store::SetInt(key, score);
  }
  EXPECT_TRUE(LevelManager::IsPreviousLevelUnlocked(3));
  EXPECT_EQ(LevelManager::GetLastUnlockedLevelNumber(), 4);
  // The sum is 10 + 7: the negative score of level 2 is left out, and so is level 4.
  EXPECT_EQ(LevelManager::GetScoreUpToLevel(1), 17);

  EXPECT_EQ(LevelManager::GetLevelNumber("level-27"), 27);
  // This lookup knows 27 but answers -1 for 28, while the one below reads the number from the
  // name.
  for (const char* name : {"level-28", "lev", ""}) EXPECT_EQ(LevelManager::GetLevelNumber(name), -1) << name;
  EXPECT_EQ(LevelManager::GetLevelNumberFromLevelName("level-28"), 28);
}

}  // namespace
}  // namespace zorva
