#pragma once

#include <string>
#include <string_view>

#include "content/theme.h"

// Scenes for developers, which the game's menus don't lead to. They open with `--scene NAME`.

namespace zorva::content {

inline constexpr std::string_view kGalleryScene = "EffectGallery";
inline constexpr std::string_view kWorkshopScene = "Workshop";

/// Every effect, popup, bar, canvas button and fitting component at work, page by page.
void EffectGallery();
/// The authoring and debug behaviours.
void Workshop();

/// How many canvas units a world unit covers in these scenes, on a screen of any shape.
inline constexpr float kCanvasPerUnit = 100;

/// A sky, a camera that keeps the world in step with the canvas, and a screen, which is returned. Its home
/// button and Escape lead to the title.
SceneObject& ShowcaseScreen(art::Sky sky);
/// A canvas that lies behind the world's sprites.
SceneObject& Backboard(std::string name);

}  // namespace zorva::content
