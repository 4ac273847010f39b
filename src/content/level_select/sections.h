#pragma once

#include "content/theme.h"
#include "levelselect/grid/page_turner.h"
#include "levelselect/zorva_level_select_scene_controller.h"
#include "screens/menus/screen_ui_manager.h"

namespace zorva::content::level_select {

/// Dresses the scene for the stage that was chosen.
class StageLook : public Component {
 public:
  std::vector<Ref<Image>> skies;
  Ref<Text> title;

  void Show(const CategoryInfo& stage) {
    for (const Ref<Image>& sky : skies) sky->sprite = art::Backdrop(art::SkyOfStage(stage.order));
    title->text = stage.description;
  }
};

/// What the sections of the scene are wired to.
struct Wiring {
  ZORVALevelSelectSceneController& controller;
  ScreenUIManager& navigation;
  StageLook& look;
};

/// A card for each stage, and the way to continue.
SceneObject& StageSection(SceneObject& screen, const Wiring& wiring);
/// The paged grid of the chosen stage's levels.
SceneObject& LevelSection(SceneObject& screen, const Wiring& wiring);

/// A title that lines up with the round buttons in the top corners.
inline Text& SectionTitle(SceneObject& section, std::string text) {
  return theme::Pin(theme::Badge(section, std::move(text)), theme::kTop, Vec2(theme::kSpaceL));
}

inline constexpr Vec2 kLevelTileSize{216, 224};

Template LevelTile(PageTurner& turner);
/// The player piece, perched on the corner of the tile that the marker is put on.
SceneObject& LastPlayedMarker(SceneObject& parent);

}  // namespace zorva::content::level_select
