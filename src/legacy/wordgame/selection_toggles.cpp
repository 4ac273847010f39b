/*
 * Shows the stored skin and letter style in their toggle groups and stores a new pick with a click
 * sound.
 */
#include "legacy/wordgame/selection_toggles.h"

#include "legacy/wordgame/game_tile.h"
#include "screens/menu_sounds.h"

namespace zorva {

void TileSelectionToggle::OnStart() {
  toggleGroup = GetComponent<ToggleGroup>();
  const int stored = GameTile::GetSelectedTileSpriteNumber();
  int position = 0;
  // Positions count from 1, so a stored 2 lights the second toggle. No notice goes out, as
  // restoring a choice is not a pick.
  for (const Ref<Toggle>& toggle : toggleGroup->Toggles()) toggle->SetIsOnWithoutNotify(++position == stored);
}

void TileSelectionToggle::OnSelectionChanged(int tileNumber) {
  GameTile::SetSelectedTileSpriteNumber(tileNumber);
  menu_sounds::Click();
}

void FontSelectionToggle::OnStart() {
  toggleGroup = GetComponent<ToggleGroup>();
  const std::string stored = std::to_string(GameTile::GetSelectedLetterTextNumber());
  // Names are compared as text: "3" matches a stored 3, "03" does not.
  for (const Ref<Toggle>& toggle : toggleGroup->Toggles())
    toggle->SetIsOnWithoutNotify(toggle->Name() == stored);
}

void FontSelectionToggle::OnSelectionChanged(int fontNumber) {
  GameTile::SetSelectedLetterTextNumber(fontNumber);
  menu_sounds::Click();
}

}  // namespace zorva
