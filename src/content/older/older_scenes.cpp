/*
 * Registers each of the older scenes under its name, together with the function that builds it
 * when it is opened.
 */
#include "content/older/older_scenes.h"

#include "content/menus/menu_scenes.h"
#include "foundation/level_manager.h"
#include "legacy/end_level/end_level_dialog_controller.h"
#include "screens/menus/screen_ui_manager.h"

namespace zorva::content::older {
namespace {

/// The title, with the level board in place of the level-select scene for the rest of the run.
void BoardTitleScene() {
  // Switched off before the title is built, and not switched on again here.
  ScreenUIManager::USE_NEW_LEVEL_SELECT_SCREEN = false;
  TitleScene();
}

}  // namespace

void RegisterScenes() {
  Scenes::Register({std::string(kWorldMapScene), WorldMapScene});
  for (int number = 1; number <= LevelManager::numberOfLevels; ++number) {
    // The number is captured by value, so each level's builder keeps its own. A reference would
    // outlive the loop variable.
    Scenes::Register({LevelManager::GetGameSceneName(number), [number] { NumberedLevelScene(number); }});
  }
  Scenes::Register({std::string(EndLevelDialogController::kGameWonScene), GameWonScene});
  Scenes::Register({"WinGameScene", WinGameScene});
  Scenes::Register({"HelpScene", HelpScene});
  Scenes::Register({"LevelListScene", LevelListScene});
  Scenes::Register({"CategoryListScene", CategoryListScene});
  Scenes::Register({"LevelSelectLoaderScene", LevelSelectLoaderScene});
  Scenes::Register({"BoardTitleScene", BoardTitleScene});
  Scenes::Register({std::string(kCardTableScene), CardTableScene});
  Scenes::Register({std::string(kPegScene), PegScene});
  Scenes::Register({"HudScene", HudScene});
}

}  // namespace zorva::content::older
