#pragma once

#include <optional>
#include <string_view>

#include "content/theme.h"
#include "platform/per_run.h"

// The endless template: a small game of its own on our pieces. The game's menus don't lead here.

namespace zorva::content {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kLevelMenuScene = "LevelMenu";

void MainMenu();
void LevelMenu();
void MainGame();

/// A challenge is an endless run with three star lines on the way down, deeper from one to the next.
struct Challenge {
  static constexpr int kCount = 12;
  static constexpr int kStars = 3;

  /// The one that "MainGame" plays; none for a free run.
  static inline auto& current = PerRun<std::optional<int>>();

  static int StarsEarned(int challenge);
  /// How far below the tower's top a star lies.
  static float StarDepth(int challenge, int star);
  static art::Sky Sky(int challenge);
};

// The parts of these scenes.

/// The HUD of "MainGame".
void MainGameHud();
/// A dialog, switched off.
SceneObject& SkinShop(SceneObject& screen);

/// A named object with the source that the template's screens click with.
SceneObject& ClickingObject(std::string name);
/// Four columns of that cell height, as many rows as `count` cells need.
SceneObject& TileGrid(SceneObject& panel, int count, float cellHeight);
inline constexpr float kTileWidth = 190;
/// Makes the button, which has nothing behind it here, say so at the foot of the screen.
Button& Unavailable(Button& button, SceneObject& screen, std::string apology);

}  // namespace zorva::content
