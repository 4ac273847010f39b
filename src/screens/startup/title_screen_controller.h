#pragma once

#include "screens/screen_controller.h"

namespace zorva {

/// The title scene's screen. Its panels belong to `ScreenUIManager` and its dialogs to `UIEvents`.
class TitleScreenController : public ScreenController {
 public:
  Ref<SceneObject> infiniteModeStatButton;

  /// Offers the top scores from the app's third start on, when the server wants them fetched.
  void EnableOrDisableStatButton();

 private:
  void OnCreate() override { EnableOrDisableStatButton(); }
  void OnStart() override;
};

}  // namespace zorva
