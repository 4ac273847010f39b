// The two scrolling level selections, and the loader of the one that replaced them.

#include "content/older/kit/scrolling_board.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "foundation/level_manager.h"
#include "legacy/boards/level_select_board_controller.h"
#include "legacy/boards/small_screens.h"
#include "levelselect/zorv_level_button.h"
#include "screens/buttons/special_buttons.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

constexpr Vec2 kTileSize = ScrollingBoard::kTileSize;
/// The one stage that the title's board offers.
constexpr std::string_view kBoardStage = "STAGE1";

/// Names its level's scene for the loading scene that it leaves through.
class NumberedLevelButton : public LevelButton {
  void DoneZoomOut() override {
    HideDownState();
    LoadingScreenController::nextSceneName = LevelManager::GetGameSceneName(levelNo);
    LevelButton::DoneZoomOut();
  }
};

void NumberedTile(SceneObject& plane, int number, Vec2 at) {
  auto& tile = AddButton<NumberedLevelButton>(plane, std::to_string(number), at, Tile(kTileSize));
  Words(tile.Object(), "Text", "", {0, 0}, kLarge);
  tile.isLocked = !LevelManager::IsUnlocked(number);
  if (tile.isLocked) LockedFace(tile.Object(), kTileSize, number);
}

void StageTile(SceneObject& plane, int number, Vec2 at) {
  auto& level = AddButton<ZorvLevelButton>(plane, fmt::format("Level{}", number), at, Tile(kTileSize));
  SceneObject& tile = level.Object();
  level.levelNo = number;
  level.levelNoText = Words(tile, "Number", "", {0, 0.55f}, kLarge);

  const Rect records = Rect::Around({0, -0.58f}, {kTileSize.x - 0.24f, 1});
  Plate(tile, "Records", records, kMist, kCorner - 0.12f);
  level.completedImage = Plate(tile, "Completed", records, kGold, kCorner - 0.12f).Object();
  level.bestScoreText = Words(tile, "BestScore", "", {0, -0.36f}, kSmall);
  level.bestTimeText = Words(tile, "BestTime", "", {0, -0.8f}, kSmall);
  level.lockIcon = LockedFace(tile, kTileSize, number);
  level.unlockParticle = Sparks(tile);
  level.newlyUnlockedAudioClip = sounds::NewlyUnlocked();
}

SceneObject& LockedNotice() {
  return Notice("LockedNotice", {0, kFooterY + 1}, Primary("Win the level before it", Icon::Lock));
}

}  // namespace

void TitleLevelBoard(const Menu& menu, Camera& camera) {
  ShowWholePage(camera);
  MenuPanel(menu, ScreenUIManager::BlankScreenId, "BlankPanel");
  CantPlayLevelDialog(menu);

  auto& board = Root("LevelSelectBoard").Add<LevelSelectBoardController>();
  menu.manager.levelSelectBoard = board.Object();
  AddScrollingBoard(board, {.heading = "Levels",
                            .exitButton = "HomeButton",
                            .tileCount = GameManager::instance->GetNumberOfLevels(kBoardStage),
                            .topBarY = kPage.y / 2 - 1.35f,
                            .addTile = StageTile});
}

void LevelListScene() {
  Stage(art::Sky::Dusk);
  AddScrollingBoard(AddScreenController<LevelSelectScreenController>(),
                    {.heading = "All levels",
                     .exitButton = "BackButton",
                     .tileCount = LevelManager::numberOfLevels,
                     .topBarY = kHeaderY,
                     .addTile = NumberedTile});
  LevelButton::cantPlayLevelDialog = LockedNotice();
}

void LevelSelectLoaderScene() {
  Stage(art::Sky::Morning);
  AddScreenController<LoadingLevelSelectorScreenController>();
  LoadingSign(theme::Screen());
}

}  // namespace zorva::content::older
