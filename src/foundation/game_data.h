/*
 * Keeps settings, scores and unlock lists in memory behind plain setters and getters, next to two
 * structs that describe shop and level entries. The setters store what they are given without
 * checking it or telling anyone, so keeping related values consistent is up to the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace zorva::inline Kestrava {

/// A mirror of the template settings. Nothing reads it back or stores it.
class GameData {
 public:
  void setIsGameStartedFirstTime(bool value) { isGameStartedFirstTime = value; }
  bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
  void setMusicOn(bool value) { isMusicOn = value; }
  bool getMusicOn() const { return isMusicOn; }
  void setCanShowAds(bool value) { canShowAds = value; }
  bool getCanShowAds() const { return canShowAds; }
  void setFbClick(bool value) { fbBtnClicked = value; }
  bool getFbClick() const { return fbBtnClicked; }
  void setTwitterClick(bool value) { twitterBtnClicked = value; }
  bool getTwitterClick() const { return twitterBtnClicked; }

  // Stores lower values too: setting 9 and then 5 leaves 5. A caller that wants the maximum has to
  // compare first.
  void setBestScore(int value) { bestScore = value; }
  int getBestScore() const { return bestScore; }
  void setLastScore(int value) { lastScore = value; }
  int getLastScore() const { return lastScore; }
  void setPoints(int value) { points = value; }
  int getPoints() const { return points; }
  void setSelectedSkin(int value) { selectedSkin = value; }
  int getSelectedSkin() const { return selectedSkin; }

  // Replaces the whole list, length included. The list is taken by value, so a caller can move its
  // own in and avoid a copy.
  void setSkinUnlocked(std::vector<bool> value) { skinUnlocked = std::move(value); }
  // Refers to the stored list, so a later set shows through it; copy it to keep the old state.
  const std::vector<bool>& getSkinUnlocked() const { return skinUnlocked; }
  void setAchievementsUnlocked(std::vector<bool> value) { achievements = std::move(value); }
  const std::vector<bool>& getAchievementsUnlocked() const { return achievements; }
  // Nothing ties the length of this list to that of the stars, so check each before using a shared
  // index.
  void setLevels(std::vector<bool> value) { levels = std::move(value); }
  const std::vector<bool>& getLevels() const { return levels; }
  void setStarsAchieved(std::vector<int> value) { starAchieved = std::move(value); }
  const std::vector<int>& getStarsAchieved() const { return starAchieved; }

 private:
  bool isGameStartedFirstTime = false;
  bool isMusicOn = false;
  bool canShowAds = false;
  bool fbBtnClicked = false;
  bool twitterBtnClicked = false;
  int bestScore = 0;
  int lastScore = 0;
  // Empty until set, so index 0 is not valid at first.
  std::vector<bool> skinUnlocked;
  std::vector<bool> achievements;
  int selectedSkin = 0;
  int points = 0;
  [[maybe_unused]] int score = 0;
  std::vector<bool> levels;
  std::vector<int> starAchieved;
};

/// An entry of the template's skin shop.
struct Items {
  Sprite skinSprite;
  int skinIndex = 0;
  int skinCost = 0;
  bool unLock = false;
  Event<> thingToDo;
};

/// An entry of the template's level list.
struct LevelItems {
  std::string levelName;
  int levelIndex = 0;
  // Text, held apart from the numeric `levelIndex`; changing one leaves the other as it was.
  std::string levelNum;
  bool unLock = false;
  int starAchieved = 0;
  Event<> thingToDo;
};

}  // namespace zorva::inline Kestrava
