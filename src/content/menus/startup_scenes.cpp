#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "content/scenes.h"
#include "screens/startup/first_screen_controller.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content {
namespace {

/// The sky of the scene that comes next, so that none flashes up between two levels.
art::Sky SkyAhead() {
  const auto game = GameManager::instance;
  if (!game || LoadingScreenController::nextSceneName != kLevelScene) return art::Sky::Morning;
  if (game->isInfiniteMode) return art::Sky::Endless;
  if (!game->currentLevel) return art::Sky::Morning;
  const auto stage =
      std::ranges::find(game->categoryInfos, game->currentLevel->category, &CategoryInfo::name);
  return art::SkyOfStage(int(stage - game->categoryInfos.begin()));
}

}  // namespace

void FirstScene() {
  PersistentServices();
  theme::Sky(theme::MainCamera(), art::Sky::Morning);
  AddScreenController<FirstScreenController>();
  theme::Nudge(FloatingLogo(theme::Screen()), {0, theme::kBannerHeight});
}

void LoadingScene() {
  theme::Sky(theme::MainCamera(), SkyAhead());
  AddScreenController<LoadingScreenController>().progressBar = LoadingSign(theme::Screen());
}

}  // namespace zorva::content
