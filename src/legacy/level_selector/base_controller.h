#pragma once

#include <string>

#include "levelselect/grid/snap_scroll_rect.h"

namespace zorva {

/// The base of the level-selector template's screens. It puts the level grid's tweens into two dimensions.
class BaseController : public Component {
 public:
  std::string sceneName;

  /// Deliberately inert: it only waits, for ever.
  Routine SavePrefs();

 protected:
  void OnCreate() override;
  void OnStart() override {}
  void OnAppPaused(bool paused) override;

  int numofEnterScene = 0;
};

/// The template's level screen, which leaves all the work to its grid.
class SelectLevelController : public BaseController {
 public:
  Ref<Text> worldText;
  Ref<SnapScrollRect> scroll;

 protected:
  void OnStart() override { BaseController::OnStart(); }
};

}  // namespace zorva
