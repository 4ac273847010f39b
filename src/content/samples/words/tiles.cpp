/*
 * Builds the tiles of the word game and the skins they can wear. TileTemplate wraps BuildTile in a
 * recipe for making tiles on demand, each with a face, one text for each letter style and a mark
 * for found words. ShowLetter later copies a tile's letter and found state to those parts, so it
 * has to be called whenever either changes. StyledLetter also serves samples outside a tile.
 */
#include "content/samples/words/tiles.h"

#include "content/samples/sample_parts.h"
#include "content/sounds.h"
#include "legacy/wordgame/word_board.h"

namespace zorva::content::samples {
namespace {

using namespace theme;

// BuildTile names the child with this and ShowLetter finds it by the same name.
constexpr std::string_view kFoundMark = "FoundMark";
/// The face of a tile lies this far above its middle.
constexpr float kFaceLift = 8;

// The turn is in degrees about z; the stretch widens or narrows the letter without changing its
// height.
struct LetterStyle {
  FontWeight weight;
  float size;
  float degrees = 0;
  float stretch = 1;
};

// Style n is at index n - 1, so style 5 leans by 14 degrees and style 7 is 1.35 times as wide. The
// position is the style's number, so reordering the rows changes what each number means.
constexpr std::array<LetterStyle, kLetterStyleCount> kLetterStyles{{{FontWeight::Bold, 112},
                                                                    {FontWeight::Medium, 112},
                                                                    {FontWeight::Regular, 124},
                                                                    {FontWeight::Bold, 80},
                                                                    {FontWeight::Bold, 108, 14},
                                                                    {FontWeight::Bold, 108, -14},
                                                                    {FontWeight::Bold, 96, 0, 1.35f},
                                                                    {FontWeight::Bold, 132, 0, 0.7f}}};

void BuildTile(SceneObject& object, const Skins& skins) {
  auto& tile = object.Add<GameTile>();
  tile.tileSettings = skins;
  tile.selectedSound = sounds::Tap(SoundSet::Soft);
  tile.tileSprite = object.AddChild("Face").Add<SpriteRenderer>();
  tile.tileSprite->size = Vec2(kTileSize);

  int style = 0;
  // All eight texts are made at once, in the order of their styles, and only the first is left
  // active. The order of this list must match the numbering of the styles.
  for (Ref<TextMesh>* letter : {&tile.LetterText1, &tile.LetterText2, &tile.LetterText3, &tile.LetterText4,
                                &tile.LetterText5, &tile.LetterText6, &tile.LetterText7, &tile.LetterText8}) {
    *letter = StyledLetter(object, ++style, kInk);
    SetActive(*letter, style == 1);
  }
  // ShowLetter writes to this one alone, so it has to start as the text that is active.
  tile.LetterText = tile.LetterText1;

  // Centred at (60, 64) with a radius of 26, so it reaches 86 and 90 and stays within the tile's
  // half size of 100. It is visible until ShowLetter first sets it.
  auto& mark = object.AddChild(std::string(kFoundMark), {kTileSize * 0.3f, kTileSize * 0.32f, 0});
  mark.Add<SpriteRenderer>(art::Disc(), kTeal).size = Vec2(52);
  mark.AddChild("Check").Add<SpriteRenderer>(art::Glyph(Icon::Check), kPaper).size = Vec2(38);
}

}  // namespace

Skins TileSkins() {
  // The settings are components and need objects to live on; this one keeps them together. Their
  // order here gives the skins their numbers.
  auto& holder = SceneObject::Create("TileSkins");
  Skins skins;
  for (const auto& [shape, color] : {std::pair{"square", 0xffb98a}, std::pair{"hexagon", 0xc9b8fa},
                                     std::pair{"disc", 0x9fd0ff}, std::pair{"leaf", 0x8fe3c0}}) {
    auto& skin = holder.AddChild(shape).Add<TileSettings>();
    skin.sprite = Art(fmt::format("words/{}", shape));
    skin.normalColor = Color::Hex(uint32_t(color));
    skin.selectedColor = kTeal;
    skin.normalTextColor = kInk;
    skin.selectedTextColor = kPaper;
    skins.emplace_back(skin);
  }
  return skins;
}

TextMesh& StyledLetter(SceneObject& parent, int style, Color color) {
  // Styles count from 1. A style of 0 wraps round to a huge index, so it throws just as one past
  // the last does.
  const LetterStyle& look = kLetterStyles.at(size_t(style - 1));
  auto& object = parent.AddChild(fmt::format("LetterText{}", style), kUp * kFaceLift);
  object.SetLocalRotation(TurnAboutZ(look.degrees));
  object.SetLocalScale({look.stretch, 1, 1});
  auto& letter = object.Add<TextMesh>();
  letter.style = {.size = look.size, .weight = look.weight};
  letter.color = color;
  return letter;
}

Template TileTemplate(Skins skins) {
  // The recipe keeps its own list of skins, so the caller's may go away before a tile is built.
  return {"Tile", [skins = std::move(skins)](SceneObject& object) { BuildTile(object, skins); }};
}

void ShowLetter(GameTile& tile) {
  tile.LetterText->text = LetterAsText(tile.Letter);
  tile.Object().FindChild(kFoundMark)->SetActive(tile.Found);
}

}  // namespace zorva::content::samples
