/*
 * Fills a scrolling list with one button per authored level and keeps the points text current. A
 * button takes its look and its click handlers from the level entry; `ButtonPressed` passes the
 * level's stars to `GameManager` and loads its scene.
 */
#include "legacy/endless_template/level_scroll_list.h"

#include "foundation/authored_list.h"
#include "foundation/game_manager.h"

namespace zorva::inline Kestrava {
namespace {

constexpr Color32 kEarnedStarColor{255, 211, 43, 255};

}  // namespace

void SampleButton::OnCreate() {
  if (!instance) instance = this;
}

void SampleButton::Show(const LevelItems& level) {
  levelIndex = level.levelIndex;
  levelName = level.levelName;
  levelNum->text = level.levelNum;
  lockObj->SetActive(!level.unLock);
  button->interactable = level.unLock;
  button->onClick = level.thingToDo;
  // A locked level keeps the number and star colors it was authored with.
  if (!level.unLock) return;

  levelNum->color = kBlack;
  // Stops at the star images there are: 5 achieved with 3 images colors 3.
  for (int i = 0; i < level.starAchieved && HasEntry(*this, "stars", stars, i); ++i) {
    stars[size_t(i)]->color = kEarnedStarColor;
  }
}

void SampleButton::ButtonPressed() {
  GameManager& game = *GameManager::instance;
  // Without an entry `starsGot` keeps its old value, and the level still loads.
  if (HasEntry(*this, "starAchieved", game.starAchieved, levelIndex)) {
    game.starsGot = game.starAchieved[size_t(levelIndex)];
  }
  Scenes::Load(levelName);
}

void LevelScrollList::OnCreate() {
  if (!instance) instance = this;
}

void LevelScrollList::OnStart() {
  homeBtn->onClick.Add(*this, &LevelScrollList::HomeButton);
  for (const LevelItems& level : levels) {
    Instantiate(refButton, {.parent = scrollPanel}).GetComponent<SampleButton>()->Show(level);
  }
}

void LevelScrollList::OnFrame() { points->text = std::to_string(GameManager::instance->points); }

}  // namespace zorva::inline Kestrava
