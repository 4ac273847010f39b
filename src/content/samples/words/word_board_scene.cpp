/*
 * Sets up the word game's screen: a panel with the board and its list of words, and one with
 * toggles for the skin and letter style. The game itself runs in WordTable, which gets its word
 * sets, tile recipe and widgets from here. Those fields are filled step by step, the dialog last,
 * and all must be there before the table starts, because its first board uses them. The same skins
 * go to the tiles and to the toggles, so their numbers agree.
 */
#include "content/samples/sample_parts.h"
#include "content/samples/sample_scenes.h"
#include "content/samples/words/tiles.h"
#include "content/samples/words/word_table.h"
#include "legacy/wordgame/selection_toggles.h"
#include "legacy/wordgame/word_game_level_manager.h"

namespace zorva::content {
namespace {

using namespace samples;
using namespace theme;

constexpr float kPanelSpan = 1016;
constexpr float kBoardSpan = 880;
// Two rows of three give six chips, as many as the longest set has words. A seventh word would get
// no chip and could not be ticked off, so a longer set needs more rows.
constexpr int kWordRows = 2;
constexpr int kWordsInRow = 3;
constexpr Vec2 kWordSize{280, 76};
constexpr Vec2 kSkinChoiceSize{208, 132};
constexpr Vec2 kStyleChoiceSize{kTouchSize};

/// Each fills a square exactly.
std::vector<WordSet> WordSets() {
  // The letters of a set must add up to a square number: the first has 5 + 4 + 3 + 4 = 16 for a 4
  // by 4 board, and each of the others has 25 for 5 by 5. A bigger board would also need more
  // tiles than the pool is set up with.
  return {{"Zorva", {"TOWER", "BASE", "TAP", "STAR"}},
          {"In the sky", {"CLOUD", "MOON", "COMET", "SUN", "KITE", "RAIN"}},
          {"Orchard", {"APPLE", "CHERRY", "PLUM", "FIG", "APRICOT"}},
          {"By the sea", {"WAVE", "SHELL", "CRAB", "SAND", "GULL", "TIDE"}},
          {"Woodland", {"BADGER", "OWL", "ACORN", "FERN", "FOX", "MOSS"}}};
}

// Adds the texts row by row, from left to right; WordTable fills them by index, so words appear in
// the order of their set.
void WordList(SceneObject& panel, WordTable& table) {
  auto& list = Column(panel, "Words", kSpaceS);
  for (int row = 0; row < kWordRows; ++row) {
    auto& line = Row(list, "Row", kSpaceS);
    for (int column = 0; column < kWordsInRow; ++column) {
      auto& chip = Box(line, "Word", kWordSize);
      Fill(chip, kMist, kWordSize.y / 2);
      Text& word = Line(chip, "", kWordSize, kTextSmall);
      // Ties the text to its chip, so that code holding only the text can colour or hide the whole
      // chip.
      word.Object().Add<WidgetPart>(chip);
      table.wordTexts.emplace_back(word);
    }
  }
}

WordTable& BoardPanel(SceneObject& parent, const Skins& skins) {
  auto& panel = Wide(Panel(parent, "BoardPanel"), kPanelSpan);
  auto& board = Box(panel, "Board", Vec2(kBoardSpan));
  // Clear but a target for rays, so the board also feels the pointer in the gaps between tiles.
  board.Add<Image>(Sprite{}, kClear).raycastTarget = true;

  auto& table = board.Add<WordTable>();
  table.wordSets = WordSets();
  table.creator = board.Add<WordBoardCreator>();
  table.tileTemplate = TileTemplate(skins);
  table.waitingSign = Note(board, "Hiding the words…").Object();
  WordList(panel, table);
  return table;
}

/// A row of toggles, whose `Chooser` hears the number of the one that is picked.
template <class Chooser>
SceneObject& ChoiceRow(SceneObject& parent, std::string name, float spacing) {
  auto& row = Row(parent, std::move(name), spacing);
  // The group lets one toggle at a time be on.
  row.Add<ToggleGroup>();
  row.Add<Chooser>();
  return row;
}

// The row must come from ChoiceRow with the same Chooser, since the component is looked up there
// and used without a check. Numbers start from 1.
template <class Chooser>
SceneObject& NumberedChoice(SceneObject& row, std::string name, int number, Vec2 size, WordTable& table) {
  Toggle& toggle = Choice(row, std::move(name), size);
  Chooser& chooser = *row.GetComponent<Chooser>();
  toggle.onValueChanged.Add(table, [&chooser, &table, number](bool on) {
    // Picking a toggle switches off another, which reports as well; only the one switched on
    // counts.
    if (!on) return;
    // The choice is made known first, so that the tiles already on the board take the new look
    // when they are redrawn.
    chooser.OnSelectionChanged(number);
    table.Reskin();
  });
  return toggle.Object();
}

void LooksPanel(SceneObject& parent, const Skins& skins, WordTable& table) {
  auto& panel = Wide(Panel(parent, "LooksPanel"), kPanelSpan);
  auto& skinRow = ChoiceRow<TileSelectionToggle>(panel, "TileSkins", 2 * kSpaceS);
  // Counts from 1 alongside the skins, in the order in which TileSkins made them.
  for (int number = 1; const Ref<TileSettings>& skin : skins) {
    auto& choice = NumberedChoice<TileSelectionToggle>(skinRow, fmt::format("Skin{}", number), number,
                                                       kSkinChoiceSize, table);
    Picture(choice, "Tile", skin->sprite, kSkinChoiceSize - 2 * kSpaceS).color = skin->normalColor;
    ++number;
  }

  auto& styleRow = ChoiceRow<FontSelectionToggle>(panel, "LetterStyles", 14);
  for (int style = 1; style <= kLetterStyleCount; ++style) {
    auto& choice =
        NumberedChoice<FontSelectionToggle>(styleRow, std::to_string(style), style, kStyleChoiceSize, table);
    // The shrinking is done on a parent of the letter, because StyledLetter sets the letter's own
    // scale for its stretch. A size of 112 shows as about 67.
    auto& sample = choice.AddChild("Sample");
    sample.SetLocalScale(Vec3(0.6f));
    StyledLetter(sample, style, kInk).text = 'A';
  }
}

SceneObject& SolvedDialog(SceneObject& screen, WordTable& table) {
  auto& dialog = Dialog(screen, "SolvedPanel", "");
  Picture(dialog, "Face", art::Player(art::Mood::Happy), Vec2(220));
  Heading(dialog, "All found!");
  // NextBoard hides this dialog itself, so the button needs no other step.
  PrimaryButton(dialog, "NextBoardButton", {Icon::Next, "Next board"}, table, &WordTable::NextBoard);
  HomeButton(dialog);
  return dialog;
}

}  // namespace

void WordBoardScene() {
  Sky(MainCamera(), art::Sky::Dusk);
  SceneObject::Create("LevelManager").Add<WordGameLevelManager>();
  // Made once and shared: the tile recipe keeps a copy of the list, whose entries refer to the
  // same settings.
  const Skins skins = TileSkins();
  auto& screen = SampleScreen();
  auto& page = Nudge(Column(screen), {0, -kButtonHeight / 2});
  WordTable& table = BoardPanel(page, skins);
  LooksPanel(page, skins, table);

  table.topicText = Pin(Named(Badge(screen, ""), "Topic"), kTop, Vec2(kSpaceL));
  Pin(IconButton(screen, "SkipBoardButton", Icon::Skip, table, &WordTable::NextBoard), kTopRight);
  Pin(Hint(screen, "Drag across the letters of a word"), kBottom, Vec2(kSpaceS / 2));
  table.solvedDialog = SolvedDialog(screen, table);
}

}  // namespace zorva::content
