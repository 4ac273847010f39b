/*
 * Gives the level-select tests the real scene and short ways to work it. The constructor starts
 * the game and evens the stages out at sixty levels; a test may then change counts and records,
 * and sees them once it calls Reopen or OpenStage. Controller, Grid and Tile look their objects up
 * at each call, so they stay right after a reload.
 */
#pragma once

#include "foundation/zorv_game_level_manager.h"
#include "levelselect/zorv_level_button.h"
#include "levelselect/zorva_level_select_scene_controller.h"
#include "screens/scene_names.h"
#include "support/game_test.h"

namespace zorva {

/// The real level-select scene, over a catalogue whose stages have as many levels as a test wants.
class LevelSelectTest : public GameTest {
 protected:
  using Records = ZorvGameLevelManager;

  LevelSelectTest() {
    Start(std::string(kLevelSelectScene));
    for (const char* stage : {"STAGE1", "STAGE2", "STAGE3"}) SetLevelCount(stage, 60);
  }

  // All made levels share the resource of the stage's first one. It is copied before the list is
  // cleared, and a stage once set to 0 has none left to pass on.
  static void SetLevelCount(const std::string& stage, int count) {
    std::vector<Level>& levels = GameManager::instance->levels[stage];
    const std::string resource = levels.empty() ? "" : levels.front().resourceName;
    levels.clear();
    for (int i = 0; i < count; ++i)
      levels.push_back({.resourceName = resource, .index = i, .category = stage});
  }

  /// Loads the scene afresh, so that it sees what the test has stored.
  void Reopen() {
    Scenes::Load(kLevelSelectScene);
    Frames(3);
  }

  void OpenStage(std::string_view stage = "STAGE1") {
    Reopen();
    Tap(stage);
    AwaitGrid();
  }

  void AwaitGrid() {
    // A failed assertion here leaves only this helper; the test itself runs on.
    ASSERT_TRUE(driver->WaitUntil([] { return bool(Driver::Reachable("BackButton")); }));
  }

  static ZORVALevelSelectSceneController& Controller() {
    return *FindComponent<ZORVALevelSelectSceneController>();
  }
  static SnapScrollRect& Grid() { return *Controller().levelSelectContent; }
  static ZorvLevelButton& Tile(int number) {
    // The tile must exist, which holds only for pages near the current one.
    return *Grid().GetButtonForLevelNumber(number)->GetComponent<ZorvLevelButton>();
  }

  int TimesStarted(std::string_view stage, int number) {
    return TimesLogged(fmt::format("ScreenUIManager::OnLevelItemClicked({}, {})", stage, number));
  }
};

}  // namespace zorva
