#pragma once

#include <string>

#include "content/theme.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"
#include "screens/screen_controller.h"

// What the menu scenes have in common.

namespace zorva::content {

/// The scene's screen, on the object that buttons look for it on.
template <std::derived_from<ScreenController> Controller>
Controller& AddScreenController() {
  return SceneObject::Create(std::string(ScreenController::kObjectName)).Add<Controller>();
}

/// A scene of sliding panels under a layer of dialogs.
struct Menu {
  ScreenUIManager& manager;
  UIEvents& hub;
  SceneObject& panels;
  SceneObject& dialogs;
};

/// The manager with its loading panel, and the hub with its message dialog. The scene adds the panel that it
/// opens on, under the id "title".
Menu AddMenu();
/// A page as wide as the window, which the manager slides by that id.
SceneObject& MenuPanel(const Menu& menu, std::string_view id, std::string name);
/// Tells the player how a locked level is opened.
void CantPlayLevelDialog(const Menu& menu);

/// A panel's first line: a "BackButton", which is returned, and a heading.
Button& PanelHeader(SceneObject& panel, std::string title);
/// The player piece hopping over a bar, which is returned.
Slider& LoadingSign(SceneObject& parent);
/// The sky of the level that is being played or is about to be.
art::Sky SkyOfCurrentLevel();
/// Hides the whole window behind that sky, so that a tower fades out and in without a flash.
void SkyCover(SceneObject& parent);
/// The game's name, afloat.
SceneObject& FloatingLogo(SceneObject& parent);

}  // namespace zorva::content
