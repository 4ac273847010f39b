#include "content/level_select/level_select_scene.h"

#include "content/level_select/sections.h"
#include "content/menus/menu_parts.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr int kCurtainOrder = 550;

/// The chosen stage's sky, drawn over everything while its grid is built.
SceneObject& Curtain(level_select::StageLook& look) {
  auto& curtain = Hidden(FullCanvas("LoadingOverlay", kCurtainOrder));
  curtain.Add<CanvasGroup>();
  auto& sky = Layer(curtain, "Sky").Add<Image>();
  sky.fit = Image::Fit::Cover;
  sky.raycastTarget = true;
  look.skies.push_back(sky);
  return curtain;
}

}  // namespace

void LevelSelectScene() {
  const Menu menu = AddMenu();
  // The manager would take the page for the title, and leave the app.
  menu.manager.handlesBackKey = false;

  auto& controller = AddScreenController<ZORVALevelSelectSceneController>();
  auto& look = controller.Object().Add<level_select::StageLook>();
  look.skies.push_back(Sky(MainCamera(), art::Sky::Morning));

  const level_select::Wiring wiring{controller, menu.manager, look};
  auto& page = MenuPanel(menu, ScreenUIManager::TitleScreenId, "LevelSelect");
  controller.stageSelectSection = StageSection(page, wiring);
  controller.levelSelectSection = LevelSection(page, wiring);
  controller.loadingScreen = Curtain(look);
  CantPlayLevelDialog(menu);
}

}  // namespace zorva::content
