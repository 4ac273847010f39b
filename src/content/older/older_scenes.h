#pragma once

#include <string_view>

#include "content/menus/menu_parts.h"

/// The scenes of the older screens. No menu of the game leads to them; they open by name.
namespace zorva::content::older {

inline constexpr std::string_view kWorldMapScene = "WorldMapScene";
inline constexpr std::string_view kCardTableScene = "CardTableScene";
inline constexpr std::string_view kPegScene = "PegScene";

void RegisterScenes();

void WorldMapScene();
/// "Level" and its number.
void NumberedLevelScene(int number);
void GameWonScene();
void WinGameScene();
void HelpScene();
void LevelListScene();
/// A row for each stage, each opening the title's own level board on it.
void CategoryListScene();
void LevelSelectLoaderScene();
void CardTableScene();
void PegScene();
void HudScene();

/// The title's own level board, where Play leads while `USE_NEW_LEVEL_SELECT_SCREEN` is off.
void TitleLevelBoard(const Menu& menu, Camera& camera);

}  // namespace zorva::content::older
