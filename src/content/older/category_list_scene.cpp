// The older way into the levels: a row for each stage, which opens the title's own level board on it.

#include "content/menus/title_panels.h"
#include "content/older/older_scenes.h"
#include "foundation/game_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "levelselect/list_items.h"

namespace zorva::content::older {
namespace {

using namespace theme;

constexpr Vec2 kRowSize{kPanelWidth - 2 * kSpaceM, 200};
constexpr Vec2 kIconSize{168, 168};
constexpr float kCompletedMarkSize = 72;

void BuildRow(SceneObject& object) {
  // The row sounds its own click.
  Button& button = Silent(MakeTileButton(object, kRowSize, kMist));
  auto& row = object.Add<CategoryListItem>();
  OnClick(button, row, &CategoryListItem::OnClick);

  auto& icon = Pin(Picture(object, "Icon", {}, kIconSize), kLeft, Vec2(kSpaceS));
  icon.fit = Image::Fit::Cover;
  row.iconImage = icon;
  const float textLeft = kIconSize.x + 2 * kSpaceS + kSpaceM;
  const Vec2 line{kRowSize.x - textLeft - kCompletedMarkSize - 2 * kSpaceM, kTextBody * 1.25f};
  row.categoryText = Pin(LeftAligned(Line(object, "", line)), kTopLeft, {textLeft, kSpaceM});
  row.infoText =
      Pin(LeftAligned(Line(object, "", line, kTextSmall, kSlate)), kBottomLeft, {textLeft, kSpaceM});
  row.completedImage =
      Pin(Symbol(object, Icon::Crown, kCompletedMarkSize, Shade(kGold)), kRightSide, Vec2(kSpaceM));
}

/// Writes into every row how much of its stage has been won, once the manager has made the rows.
class StagesWon : public Component {
 public:
  Ref<ScreenUIManager> manager;

 private:
  void OnStart() override {
    for (const CategoryInfo& stage : GameManager::instance->CategoryInfos()) {
      const int levels = GameManager::instance->GetNumberOfLevels(stage.name);
      int won = 0;
      for (int number = 1; number <= levels; ++number) {
        if (ZorvGameLevelManager::GetBestTimeInSeconds(stage.name, number) > 0) ++won;
      }
      manager->UpdateDescriptionText(stage.name, levels, won);
    }
  }
};

/// The page that the manager opens on, so it goes by the title's id.
void StageList(const Menu& menu) {
  auto& sheet = Panel(MenuPanel(menu, ScreenUIManager::TitleScreenId, "CategoryListPanel"), "Sheet");
  OnClick(PanelHeader(sheet, "Stages"), menu.manager, &ScreenUIManager::LoadTitleScene);
  menu.manager.categoryListContent = Column(sheet, "Categories", kSpaceS);
  menu.manager.categoryListItemTemplate = {"CategoryRow", BuildRow};
  menu.manager.Object().Add<StagesWon>().manager = menu.manager;
}

}  // namespace

void CategoryListScene() {
  Camera& camera = MainCamera();
  Sky(camera, art::Sky::Dusk);
  AddScreenController<ScreenController>();
  const Menu menu = AddMenu();
  // The list stands where the title would, but it is a scene of its own: the back key leads to the title.
  menu.manager.firstPageIsTitle = false;
  StageList(menu);
  TitleLevelBoard(menu, camera);
  // What the board's options ask before they reset the game.
  ResetGameDialog(menu);
}

}  // namespace zorva::content::older
