/*
 * Gives the platform a name and a builder function for each scene, so that other code can open a
 * scene by its name alone. Most are listed here one by one, while the service scenes and the older
 * ones come from registration functions of their own. Each entry is handed the builder itself, not
 * the result of calling it.
 */
#include "content/scenes.h"

#include "content/ads/ads.h"
#include "content/endless_template/template_scenes.h"
#include "content/level/level_scene.h"
#include "content/level_select/level_select_scene.h"
#include "content/menus/menu_scenes.h"
#include "content/older/older_scenes.h"
#include "content/samples/sample_scenes.h"
#include "content/services/services.h"
#include "content/showcase/showcase_scenes.h"
#include "platform/scene.h"
#include "screens/scene_names.h"
#include "tower/play/tags.h"

namespace zorva::content {

void RegisterScenes() {
  // A string_view doesn't turn into a std::string by itself, hence the explicit conversion; a
  // plain literal needs none.
  Scenes::Register({std::string(kFirstScene), FirstScene});
  Scenes::Register({std::string(kTitleScene), TitleScene});
  Scenes::Register({std::string(kLoadingScene), LoadingScene});
  Scenes::Register({"SplashScene", SplashScene});
  Scenes::Register({std::string(kLevelSelectScene), LevelSelectScene});
  Scenes::Register({std::string(kLevelScene), LevelScene});
  RegisterServiceScenes();
  Scenes::Register({"PromoScene", PromoScene});
  Scenes::Register({std::string(kMainMenuScene), MainMenu});
  Scenes::Register({std::string(kLevelMenuScene), LevelMenu});
  Scenes::Register({std::string(kTemplateScene), MainGame});
  Scenes::Register({std::string(kGalleryScene), EffectGallery});
  Scenes::Register({std::string(kWorkshopScene), Workshop});
  // Must stay qualified: the bare name would mean this very function, which would then call itself
  // without end.
  older::RegisterScenes();
  Scenes::Register({std::string(kShooterScene), ShooterScene});
  Scenes::Register({std::string(kWordBoardScene), WordBoardScene});
  Scenes::Register({std::string(kStripScene), StripScene});
}

}  // namespace zorva::content
