#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace zorva {

/// The records of the older screens, which number their levels from 1 and have no categories, and the
/// settings that those screens share. Of all this the game itself uses only `isCheatMode` and `levelNo`.
class LevelManager : public Component {
 public:
  static inline Ref<LevelManager> mInstance;

  static inline auto& isCheatMode = PerRun(false);
  static inline auto& levelNo = PerRun(-1);
  static inline auto& clickedLevelButtonNumber = PerRun(-1);
  static inline auto& hasSkippedRightToTheGameScreen = PerRun(true);
  static inline auto& isContinuingFromPrevousLevel = PerRun(false);
  static inline auto& doQuickGame = PerRun(false);
  static inline auto& shouldAllowQueensOnKings = PerRun(false);
  static inline auto& shouldAllowAcesWrap = PerRun(false);
  static inline auto& shouldDoRandomAlgorithm = PerRun(false);
  static inline auto& shouldDimBlockedCards = PerRun(false);
  static inline auto& cardSetName = PerRun<std::string>();
  static inline auto& boardName = PerRun<std::string>();

  static constexpr std::string_view COINS_KEY = "coins";
  static constexpr std::string_view prefix = "level-";
  static constexpr int defaultNumOfLives = 3;
  static constexpr int targetFrameRate = 30;
  static constexpr int numberOfLevels = 24;
  static constexpr std::array<std::string_view, 27> levelTemplates{
      "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
      "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"};
  static constexpr std::array<int, 27> levelCoinsRequirement{0,  5,  10, 10, 20, 20, 25, 25, 25,
                                                             25, 25, 25, 25, 25, 25, 25, 25, 25,
                                                             30, 30, 30, 30, 40, 40, 40, 40, 40};

  // The purse, which stays between 0 and the largest int.
  static int GetAvailableCoins();
  static void SetAvailableCoins(int coins);
  static void AddCoins(int coinsToAdd);
  static void RemoveCoins(int coinsToRemove);

  // The way through the levels.
  static bool IsUnlocked(int levelNumber);
  static void SetUnlocked(int levelNumber);
  static bool IsBeaten(int levelNumber);
  static void SetBeaten(int levelNumber);
  static bool IsPreviousLevelUnlocked(int levelNumber);
  static bool IsPreviousLevelBeaten(int levelNumber);
  /// 0 when none is.
  static int GetLastUnlockedLevelNumber();

  // Scores.
  static int GetBestScore(int levelNumber);
  static void SetBestScore(int levelNumber, int score);
  static bool IsHighScore(int levelNumber, int newScore);
  /// Keeps one best score for all levels.
  static void SaveIfHighScore(int levelNumber, int newScore);
  static int GetTotalScore();
  /// The best scores below the last unlocked level, whatever the argument.
  static int GetScoreUpToLevel(int levelNumber);
  static int GetBestPercentile(int levelNumber);
  static void SaveIfHighPercentile(int levelNumber, int newPercentile);
  static int GetNumberOfStars(int levelNumber);
  static void SetNumberOfStars(int levelNumber, int numberOfStars);
  static int CountNumberOfStarsFromScore(int levelNumber, int score);

  // Wins and losses.
  static void AddWinningGame(int levelNumber);
  static void AddLosingGame(int levelNumber);
  static int GetNumberOfWins(int levelNumber);
  static int GetNumberOfLoses(int levelNumber);
  static int GetNumberOfGamesPlayed(int levelNumber);
  static float GetWinningLosingRatio(int levelNumber);

  // What the player carries into a level.
  static void SaveStartingLevelScore(int levelNumber, int score);
  static int GetStartingLevelScore(int levelNumber);
  static void SaveNumberOfLives(int levelNumber, int lives);
  static int GetNumberOfLives(int levelNumber);
  static void SaveCurrentHealth(int levelNumber, float health);
  static float GetCurrentHealth(int levelNumber);
  static void SaveCurrentWeaponUpgradeScriptIndex(int levelNumber, int index);
  static int GetCurrentWeaponUpgradeScriptIndex(int levelNumber);
  static void SaveCurrentRearWeaponUpgradeScriptIndex(int levelNumber, int index);
  static int GetCurrentRearWeaponUpgradeScriptIndex(int levelNumber);
  static void SaveCurrentSideWeaponUpgradeScriptIndex(int levelNumber, int index);
  static int GetCurrentSideWeaponUpgradeScriptIndex(int levelNumber);
  static void SaveCurrentAccesoryWeaponUpgradeScriptIndex(int levelNumber, int index);
  static int GetCurrentAccesoryWeaponUpgradeScriptIndex(int levelNumber);

  // Names. Both readers give -1 for a name that stands for no level.
  static int GetLevelNumber(std::string_view levelName);
  static int GetLevelNumberFromLevelName(std::string_view levelName);
  static int GetLevelIndexInGameScene(int levelNumber);
  static std::string GetGameSceneName(int levelNumber);

  /// The choice stored for the current card set, or else the last one seen; at first -1.
  static int GetCurrentBackgroundTextureIndex();
  static void SetBackgroundTextureIndex(std::string_view cardSet, int index);

  // A cloud-save service's notifications, deliberately inert.
  void onWhisperSyncAlreadySynchronized() {}
  void onWhisperSyncConflictDeferral() {}
  void onWhisperSyncGameUploadSuccess() {}
  void onWhisperSyncSynchronizeFailure(const std::string& /*error*/) {}
  void onWhisperSyncNewGameData() {}

 private:
  void OnCreate() override { mInstance = this; }

  static inline auto& currentBackgroundTextureIndex = PerRun(-1);
};

}  // namespace zorva
