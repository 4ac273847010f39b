/*
 * Dresses a letter tile in the skin and letter style kept in the Store. The static setters write
 * the Store and the shared number but touch no tile, so a tile changes its looks when Reskin runs,
 * on activation or by a call. ApplyColors comes last there because it reads the skin that
 * ApplySkin picks and paints the mesh that ApplyLetterStyle picks.
 */
#include "legacy/wordgame/game_tile.h"

#include "foundation/sound/play_effect.h"
#include "platform/store.h"

namespace zorva {
namespace {

constexpr std::string_view kSkinKey = "selectedTileSpriteNumber";
constexpr std::string_view kLetterStyleKey = "selectedLetterTextNumber";
constexpr int kDefaultSkin = 2;
constexpr int kDefaultLetterStyle = 1;

bool IsAmong(int number, size_t count) { return number >= 1 && size_t(number) <= count; }

}  // namespace

int GameTile::GetSelectedTileSpriteNumber() { return Store::GetInt(kSkinKey, kDefaultSkin); }
int GameTile::GetSelectedLetterTextNumber() { return Store::GetInt(kLetterStyleKey, kDefaultLetterStyle); }

void GameTile::SetSelectedTileSpriteNumber(int number) {
  Store::SetInt(kSkinKey, number);
  selectedTileSpriteNumber = number;
}

void GameTile::SetSelectedLetterTextNumber(int number) {
  Store::SetInt(kLetterStyleKey, number);
  selectedLetterTextNumber = number;
}

void GameTile::Reskin() {
  ApplySkin();
  ApplyLetterStyle();
  ApplyColors();
}

void GameTile::SetSelected(bool selected) {
  Selected = selected;
  if (selected) PlayEffect(selectedSound);
  tileSprite->sprite = selected ? selectedSprite : normalSprite;
  ApplyColors();
}

void GameTile::ApplySkin() {
  selectedTileSpriteNumber = GetSelectedTileSpriteNumber();
  // A number out of range falls back to the first skin: with 4 skins, both 0 and 5 give skin 1, at
  // index 0. The list must hold at least one, since at() throws on an empty one.
  if (!IsAmong(selectedTileSpriteNumber, tileSettings.size())) selectedTileSpriteNumber = 1;
  selectedTileSettings = tileSettings.at(size_t(selectedTileSpriteNumber - 1));
  tileSprite->sprite = normalSprite = selectedSprite = selectedTileSettings->sprite;
}

void GameTile::ApplyLetterStyle() {
  const std::array styles{LetterText1, LetterText2, LetterText3, LetterText4,
                          LetterText5, LetterText6, LetterText7, LetterText8};
  selectedLetterTextNumber = GetSelectedLetterTextNumber();
  // Unlike a bad skin number, one outside 1 to 8 leaves the present mesh showing.
  if (!IsAmong(selectedLetterTextNumber, styles.size())) return;

  const Ref<TextMesh>& chosen = styles[size_t(selectedLetterTextNumber - 1)];
  // The text moves over before LetterText does, or the tile would lose its letter.
  chosen->text = LetterText->text;
  LetterText = chosen;
  for (const Ref<TextMesh>& style : styles) SetActive(style, style == chosen);
}

void GameTile::ApplyColors() {
  const TileSettings& skin = *selectedTileSettings;
  LetterText->color = Selected ? skin.selectedTextColor : skin.normalTextColor;
  tileSprite->color = Selected ? skin.selectedColor : skin.normalColor;
}

}  // namespace zorva
