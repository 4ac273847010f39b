#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_data.h"
#include "foundation/level.h"
#include "platform/physics2d.h"
#include "platform/scene.h"

namespace zorva::inline Kestrava {

/// The game state that outlives scenes: the level catalogue, the current level and the flags of play.
///
/// Categories and numbers may come from the store, so one that the catalogue lacks is logged and answered
/// with none, 0 or false.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  MaterialPtr blockSpriteRendererMaterial;
  PhysicsMaterial2DPtr piecePhysicMaterial;
  /// In play order.
  std::vector<CategoryInfo> categoryInfos;
  /// The catalogue, by category name.
  std::map<std::string, std::vector<Level>, std::less<>> levels;

  /// Empty until the first change of scene.
  std::string sceneName;
  std::string activeStageName = "Stage1";
  std::string lastPlayedCategoryName = "STAGE1";
  int lastPlayedLevelNumber = 1;

  std::optional<Level> currentLevel;
  bool isInfiniteMode = false;
  bool isLoadingFromLevelSelectScreen = false;
  /// The run has been lost; a win does not set it.
  bool gameOver = false;
  int currentScore = 0;
  /// The state of the sound buttons shown during play.
  bool isMusicOn = true;

  // The settings and counters of the template scenes.
  bool isGameStartedFirstTime = false;
  bool canShowAds = true;
  bool fbBtnClicked = false;
  bool twitterBtnClicked = false;
  int bestScore = 0;
  int lastScore = 0;
  int blocksSolved = 0;
  int starsGot = 0;
  int points = 0;
  int selectedSkin = 0;
  std::vector<bool> skinUnlocked;
  std::vector<bool> achievements;
  std::vector<int> starAchieved;

  const std::vector<CategoryInfo>& CategoryInfos() const { return categoryInfos; }

  /// `levelNumber` counts from 1.
  std::optional<Level> GetLevel(std::string_view category, int levelNumber) const;
  /// The level after the one at `levelIndex` (-1 for "before the first"), crossing into the next category.
  std::optional<Level> GetNextLevel(std::string_view category, int levelIndex) const;
  std::optional<std::string> GetNextCategory(std::string_view category) const;
  int GetNumberOfLevels(std::string_view category) const;
  bool IsLevelCompleted(std::string_view category, int levelIndex) const;

  // Each makes a level current. After false the current level is what it was.
  bool StartLevel(std::string_view category);
  bool StartLevel(std::string_view category, int levelNumber);
  void StartLevel(Level level) { currentLevel = std::move(level); }

  /// Marks the levels that the save record lists. False without a record, or at the first fault in it.
  bool LoadSave();
  void Save() const;
  /// Puts the template settings back to their first values, but for the selected skin.
  void ResetGameManager();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnSceneLoaded() override { sceneName = Scenes::ActiveName(); }

  bool MakeSingleton() { return SurviveAsSingleton(instance, *this); }
  void Initialize();
  void InitializeGameVariables();
  void AddCategory(CategoryInfo& info);
  bool MarkCompleted(std::string_view record);

  /// Logs a category that the catalogue lacks.
  const std::vector<Level>* FindCategory(std::string_view category) const;
  const Level* FindLevel(std::string_view category, int levelIndex) const;

  GameData data;
};

}  // namespace zorva::inline Kestrava
