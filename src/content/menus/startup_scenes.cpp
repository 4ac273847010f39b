#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "content/scenes.h"
#include "screens/startup/first_screen_controller.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content {

void FirstScene() {
  PersistentServices();
  theme::Sky(theme::MainCamera(), art::Sky::Morning);
  AddScreenController<FirstScreenController>();
  theme::Nudge(FloatingLogo(theme::Screen()), {0, theme::kBannerHeight});
}

void LoadingScene() {
  const bool leadsToLevel = LoadingScreenController::nextSceneName == kLevelScene;
  theme::Sky(theme::MainCamera(), leadsToLevel ? SkyOfCurrentLevel() : art::Sky::Morning);
  AddScreenController<LoadingScreenController>().progressBar = LoadingSign(theme::Screen());
}

}  // namespace zorva::content
