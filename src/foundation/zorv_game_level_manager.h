#pragma once

#include <string>
#include <string_view>

#include "foundation/level_manager.h"

namespace zorva {

/// The player's progress in the store, by category and level number (counted from 1). Counters stop at the
/// largest int.
class ZorvGameLevelManager : public LevelManager {
 public:
  /// Where the endless mode keeps its best score.
  static constexpr std::string_view kEndlessCategory = "infinite";
  static constexpr int kEndlessLevelNumber = 0;

  // For each level. The first of a category is playable without being unlocked here.
  static bool IsUnlocked(std::string_view category, int levelNumber);
  static void SetUnlocked(std::string_view category, int levelNumber);
  static bool IsNewlyUnlocked(std::string_view category, int levelNumber);
  static void SetNewlyUnlocked(std::string_view category, int levelNumber, bool valueToPut);
  static void UnlockNextLevelAsNew(std::string_view category, int currentLevelNumber);

  /// 0 for a level that was never won.
  static float GetBestTimeInSeconds(std::string_view category, int levelNumber);
  static void SetBestTimeInSeconds(std::string_view category, int levelNumber, float timeInSeconds);
  /// False for a first win, which has no time to beat.
  static bool IsBestTimeInSeconds(std::string_view category, int levelNumber, float timeInSeconds);

  static int GetHighScore(std::string_view category, int levelNumber);
  static void SetHighScore(std::string_view category, int levelNumber, int score);
  static bool IsHighScore(std::string_view category, int levelNumber, int score);

  static int GetNumberOfWins(std::string_view category, int levelNumber);
  static void IncrementNumberOfWins(std::string_view category, int levelNumber);
  static int GetNumberOfLoses(std::string_view category, int levelNumber);
  static void IncrementNumberOfLoses(std::string_view category, int levelNumber);

  // For each category.
  static int GetNumberOfTotalWins(std::string_view category);
  static void AddNumberOfTotalWins(std::string_view category);
  static void SetNumberOfTotalWins(std::string_view category, int value);
  /// The level that the category's grid opens on.
  static int GetLastLevelNumberPlayed(std::string_view category);
  /// Also makes it the last played of all.
  static void SetLastLevelNumberPlayed(std::string_view category, int levelNumber);

  // For the whole game. An empty category and -1 stand for "nothing played last".
  static void SetLastPlayed(std::string_view category, int levelNumber);
  static std::string GetLastPlayedCategoryName();
  static int GetLastPlayedLevelNumber();

  static bool IsFirstGame();
  static void SetIsFirstGameToFalse();

  static int GetNumberOfTimesAppOpened();
  static void AddNumberOfTimesAppOpened();
  static void SetNumberOfTimesAppOpened(int val);
};

}  // namespace zorva
