#pragma once

#include <vector>

#include "legacy/wordgame/game_tile.h"

/// The looks of the word game's tiles, which are drawn on a canvas and measured in its units.
namespace zorva::content::samples {

using Skins = std::vector<Ref<TileSettings>>;

inline constexpr float kTileSize = 200;
inline constexpr int kLetterStyleCount = 8;

Skins TileSkins();
/// A child that shows a letter in one of the styles, which count from 1.
TextMesh& StyledLetter(SceneObject& parent, int style, Color color);
Template TileTemplate(Skins skins);

/// Shows the tile's letter, and its mark when it is part of a word that was found.
void ShowLetter(GameTile& tile);

}  // namespace zorva::content::samples
