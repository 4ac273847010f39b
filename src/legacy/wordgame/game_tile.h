#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/graphics/renderers.h"

namespace zorva {

/// One skin of the letter tiles.
class TileSettings : public Component {
 public:
  Sprite sprite;
  Color normalColor = kWhite;
  Color selectedColor = kWhite;
  Color normalTextColor = kBlack;
  Color selectedTextColor = kWhite;
};

/// A letter on the screen, in the skin and the letter style that the player has chosen. Both count from 1.
class GameTile : public Component {
 public:
  static inline auto& selectedLetterTextNumber = PerRun(1);
  static inline auto& selectedTileSpriteNumber = PerRun(1);

  static int GetSelectedTileSpriteNumber();
  static void SetSelectedTileSpriteNumber(int number);
  static int GetSelectedLetterTextNumber();
  static void SetSelectedLetterTextNumber(int number);

  Ref<SpriteRenderer> tileSprite;
  Sprite normalSprite, selectedSprite;
  /// One for each letter style, each on an object of its own.
  Ref<TextMesh> LetterText1, LetterText2, LetterText3, LetterText4, LetterText5, LetterText6, LetterText7,
      LetterText8;
  /// The one of them that shows.
  Ref<TextMesh> LetterText;
  std::vector<Ref<TileSettings>> tileSettings;
  Ref<TileSettings> selectedTileSettings;
  AudioClip selectedSound;

  // Kept for whoever lays the tiles out.
  int rowIndex = 0;
  int colIndex = 0;
  std::vector<Sprite> sprites;
  int TileIndex = 0;
  Ref<SpriteRenderer> LetterSprite;
  bool Selected = false;
  bool Found = false;
  char16_t Letter = 0;

  /// Its width in the world.
  float Size() const { return tileSprite->WorldBounds().size.x; }
  Ref<SpriteRenderer> TileSprite() const { return tileSprite; }

  /// Takes on the stored skin and letter style.
  void Reskin();
  void SetSelected(bool selected);

 private:
  void OnActivated() override { Reskin(); }

  void ApplySkin();
  void ApplyLetterStyle();
  void ApplyColors();
};

}  // namespace zorva
