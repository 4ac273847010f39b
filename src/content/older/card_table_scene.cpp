// Choosing a set and a difficulty, and the game of pegs that is played with them.

#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/level_manager.h"
#include "foundation/sound/play_effect.h"
#include "legacy/boards/card_buttons.h"
#include "legacy/boards/no_more_moves_dialog.h"
#include "legacy/screen_helpers.h"
#include "platform/input.h"
#include "platform/store.h"
#include "screens/buttons/special_buttons.h"
#include "screens/scene_names.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

// The name does three jobs: ChosenSet matches it against the stored choice, SetButton gives it to
// the button object so that ShowChoices can find it, and the tile prints it. It therefore has to
// be unique among the sets.
struct CardSet {
  std::string_view name;
  Icon icon;
  Color color;
};

// The first entry is also the fallback of ChosenSet. The tiles are centred on the assumption that
// there are three.
constexpr std::array<CardSet, 3> kSets{{{"Stars", Icon::Star, kPieceColors[0]},
                                        {"Hearts", Icon::Heart, kPieceColors[2]},
                                        {"Crowns", Icon::Crown, kPieceColors[3]}}};

/// A difficulty's level is the most pegs that a winner may leave.
struct Difficulty {
  std::string_view name;
  int level;
};

// The level doubles as the key for the games played and for marking the chosen row, so no two
// entries may share one. Ending with 2 pegs wins on Easy and Medium and loses on Hard.
constexpr std::array<Difficulty, 3> kDifficulties{{{"Easy", 4}, {"Medium", 2}, {"Hard", 1}}};
constexpr float kColumnPitch = 2.85f;

// The table writes this and the board reads it, for its title, for judging the result and for
// recording it. It starts at the first difficulty, 4.
int& pegsAllowed = PerRun(kDifficulties.front().level);

// A stored name that matches no set gives the first one, so callers need no check. The reference
// points into a constant table and stays valid.
const CardSet& ChosenSet() {
  const auto found = std::ranges::find(kSets, std::string_view(LevelManager::cardSetName), &CardSet::name);
  return found == kSets.end() ? kSets.front() : *found;
}

/// Marks the chosen difficulty and the last set, and explains the game when asked.
class CardTable : public ScreenController {
 public:
  Ref<SceneObject> rules;

  void HandleButtonPreClick(GenericButton& button) override {
    if (button.GetComponent<InfoButton>()) rules->SetActive(true);
  }

  void HandleButtonClick(GenericButton& button) override {
    const auto row = button.Object().Parent();
    // The level sits on the record beside the tapped button, so it is looked up through their
    // common row. The name check matters because a set's button has the whole card as its parent:
    // a search from there would find the first row's record and put the difficulty back to Easy.
    if (const auto record = row->GetComponentInChildren<DifficultyButton>();
        record && row->name == "Difficulty") {
      pegsAllowed = record->difficultyLevel;
      ShowChoices();
    }
  }

 private:
  // After the buttons' own first frames.
  void OnStart() override { Schedule(&CardTable::ShowChoices, 0); }

  void OnFrame() override {
    if (legacy::BackKeyDown()) LoadingScreenController::LoadThrough(kTitleScene);
  }

  // Redraws all the marks from pegsAllowed and the stored set, so it can run at the start and
  // again after each change without tracking what was marked before.
  void ShowChoices() {
    FindObject(ChosenSet().name)->GetComponent<CardSetButton>()->Select();
    for (const auto& record : FindComponents<DifficultyButton>()) {
      record->UpdateWinRate();
      const auto choice = record->Object().Parent()->GetComponentInChildren<SelectableButton>();
      if (record->difficultyLevel == pegsAllowed) {
        choice->ShowSelectedState();
      } else {
        choice->HideSelectedState();
      }
    }
  }
};

void Tick(SceneObject& button, std::string name, Vec2 at) {
  auto& mark = Group(button, std::move(name), at);
  Paint(mark, art::Disc(), 0.7f, kTeal);
  Symbol(mark, Icon::Check, {0, 0}, 0.45f, kPaper);
}

// HandleButtonClick knows a row by the name "Difficulty". Both the choice and its record have to
// be children of that group.
void DifficultyRow(SceneObject& card, const Difficulty& difficulty, float y) {
  auto& row = Group(card, "Difficulty", {0, y});
  const std::string name(difficulty.name);
  auto& choice = AddButton<SelectableButton>(row, name, {-2.4f, 0}, Secondary(name, {}, 3.4f));
  Tick(choice.Object(), "SelectedState", {1.55f, 0.5f});

  auto& record = AddButton<DifficultyButton>(row, name + "Record", {1.9f, 0}, Secondary("", {}, 4.4f));
  record.difficultyLevel = difficulty.level;
  // The record is for reading only; the choice on its left takes the tap.
  record.Enable(false);
  // The goal stands in the middle, where it would run into the two record lines, so it is added
  // only while there are no games to report at this level.
  const bool isPlayed = LevelManager::GetNumberOfGamesPlayed(difficulty.level) > 0;
  if (!isPlayed)
    Words(record.Object(), "Goal", fmt::format("Leave {} at most", difficulty.level), {0, 0}, kSmall, kSlate);
  Words(record.Object(), "RatioText", "", {0, 0.24f}, kSmall);
  Words(record.Object(), "PercentText", "", {0, -0.24f}, kSmall, kSlate);
}

GenericButton& SetButton(SceneObject& card, const CardSet& set, Vec2 at) {
  auto& button = AddButton<CardSetButton>(card, std::string(set.name), at, Tile({2.45f, 3.2f}, set.color));
  Symbol(button.Object(), set.icon, {0, 0.4f}, 1.4f);
  Words(button.Object(), "Name", std::string(set.name), {0, -0.95f});
  Tick(button.Object(), "Selected", {1.05f, 1.45f});
  return button;
}

/// A triangle of holes. A tapped peg jumps over a neighbour into a free hole, and takes the neighbour away.
class PegBoard : public ScreenController {
 public:
  // Five rows make 1 + 2 + 3 + 4 + 5 = 15 holes, and 14 pegs at the start.
  static constexpr int kRows = 5;

  struct Hole {
    /// The place in its row, and the row.
    Vec2i cell;
    // The object stays for the whole game. Being active means that the hole is filled, so a jump
    // switches pegs on and off and never moves one.
    Ref<SceneObject> peg;
  };

  // Filled from the top, row by row: the tip is 0, the second row 1 and 2, the third 3 to 5.
  // PegScene counts on this order.
  std::vector<Hole> holes;
  Ref<NoMoreMovesDialog> dialog;

  PegBoard() { Listen(Message<float>{"DialogClosed"}, &PegBoard::OnDialogClosed); }

  void HandleButtonClick(GenericButton& button) override {
    const auto hole = std::ranges::find(holes, button.Object().FindChild("Peg"), &Hole::peg);
    if (hole == holes.end()) return;
    // An empty hole has no jump either, so a tap on it ends here as well.
    const auto step = JumpOf(*hole);
    if (!step) return;
    // Start and neighbour go off, and the landing comes on. From {0, 2} with the step {0, -1}, the
    // pegs at {0, 2} and {0, 1} go and the one at {0, 0} appears. JumpOf has already made sure
    // that all three cells exist.
    for (int distance = 0; distance <= 2; ++distance)
      PegAt(hole->cell + distance * *step)->SetActive(distance == 2);
    PlayEffect(sounds::Tap());
    if (std::ranges::none_of(holes, [this](const Hole& other) { return JumpOf(other).has_value(); })) End();
  }

 private:
  void OnFrame() override {
    if (legacy::BackKeyDown()) Leave();
  }

  void OnDialogClosed(float) { Leave(); }
  static void Leave() { LoadingScreenController::LoadThrough(kCardTableScene); }

  /// Empty off the board.
  Ref<SceneObject> PegAt(Vec2i cell) const {
    const auto hole = std::ranges::find(holes, cell, &Hole::cell);
    return hole == holes.end() ? nullptr : hole->peg;
  }

  /// The direction of the first jump that the hole's peg can make.
  std::optional<Vec2i> JumpOf(const Hole& hole) const {
    if (!hole.peg->IsActiveSelf()) return std::nullopt;
    // These are the six neighbours in a triangle whose rows shift by half a place; {1, -1} and
    // {-1, 1} are missing because those cells do not touch. When several jumps are possible the
    // first in this order is taken, so upward ones win.
    for (const Vec2i step :
         {Vec2i(0, -1), Vec2i(-1, -1), Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
      const auto landing = PegAt(hole.cell + 2 * step);
      // The landing is tested first: it is empty off the board, and once it is on the board the
      // cell halfway to it must be too, so that one needs no check.
      if (landing && !landing->IsActiveSelf() && PegAt(hole.cell + step)->IsActiveSelf()) return step;
    }
    return std::nullopt;
  }

  void End() {
    constexpr std::string_view kFewestKey = "fewestPegsLeft";
    const auto left =
        int(std::ranges::count_if(holes, [](const Hole& hole) { return hole.peg->IsActiveSelf(); }));
    const bool isWon = left <= pegsAllowed;
    (isWon ? LevelManager::AddWinningGame : LevelManager::AddLosingGame)(pegsAllowed);

    // With nothing stored, this game's own count stands in. The line below already includes this
    // game: a stored 3 and a result of 2 show and save 2.
    const int fewest = Store::GetInt(kFewestKey, left);
    dialog->bestNumberOfRemainingPegRichText->text = fmt::format("Pegs left: {}", left);
    dialog->previousBestNumberOfRemainingPegRichText->text =
        fmt::format("Fewest so far: {}", std::min(fewest, left));
    Store::SetInt(kFewestKey, std::min(fewest, left));
    dialog->Show(true, true, isWon ? "You win!" : "No more moves");
  }
};

void Holes(PegBoard& board) {
  constexpr Vec2 kPitch{1.8f, 1.65f};
  constexpr float kSize = 1.45f;
  auto& card = Raised(board.Object(), "Card", Rect::Around({0, 0}, {9.8f, 9.4f}), kPaper);
  for (int row = 0; row < PegBoard::kRows; ++row) {
    for (int place = 0; place <= row; ++place) {
      // Half a place per row centres each row, and the integer 5 / 2 = 2 puts the third row at
      // height 0. Row 1, place 0 gives {-0.5, 1} times the pitch, which is {-0.9, 1.65}.
      const Vec2 at = Vec2(float(place) - float(row) / 2, PegBoard::kRows / 2 - row) * kPitch;
      auto& hole = AddButton(card, "Hole", at, {.size = Vec2(kSize), .color = kMist, .radius = kSize / 2});
      auto& peg =
          Raised(hole.Object(), "Peg", Rect::Around({0, 0}, Vec2(kSize)), ChosenSet().color, kSize / 2);
      Symbol(peg, ChosenSet().icon, {0, 0}, kSize / 2);
      // The tip starts empty, since on a full board no peg could jump.
      peg.SetActive(row > 0);
      board.holes.push_back({{place, row}, peg});
    }
  }
}

NoMoreMovesDialog& PegDialog() {
  auto& dialog = AddDialog<NoMoreMovesDialog>("NoMoreMovesDialog", 6.4f, Entrance::Slide);
  // PegScene gives the board's root this tag, so closing the dialog reaches OnDialogClosed, which
  // leads back to the table.
  dialog.dialogClosedFunction.targetTag = "PegBoard";
  MessageText(dialog.Object(), "", 2.1f).style.size = kLarge;
  Words(dialog.Object(), "BestNumberOfRemainingPegs", "", {0, 0.7f});
  Words(dialog.Object(), "PreviousBestNumberOfRemainingPegs", "", {0, -0.1f}, kBody, kSlate);
  AddFocus(dialog, AddButton(dialog.Object(), "OkButton", {0, -1.9f}, Primary("OK")));
  return dialog;
}

}  // namespace

void CardTableScene() {
  LevelManager::boardName = kPegScene;
  Stage(art::Sky::Endless);
  auto& table = AddScreenController<CardTable>();
  SceneObject& root = table.Object();
  LinkTo(kTitleScene, root, "BackButton", {-kSideX, kHeaderY}, Round(Icon::Home));
  Badge(root, "Title", "Pegs", {0, kHeaderY});
  AddButton<InfoButton>(root, "InfoButton", {kSideX, kHeaderY}, Round(Icon::Info));
  table.rules = Badge(root, "Rules", "Pegs jump over their neighbours.\nLeave as few as you can.",
                      {0, kFooterY + 0.3f}, kSmall);
  table.rules->SetActive(false);

  auto& card = Raised(root, "Card", Rect::Around({0, -0.6f}, {kCardWidth, 12.2f}), kPaper);
  Words(card, "Heading", "How hard?", {0, 5.2f});
  for (size_t row = 0; row < kDifficulties.size(); ++row) {
    DifficultyRow(card, kDifficulties[row], 3.8f - float(row) * kButtonPitch);
  }
  Words(card, "Heading", "Pick a set to play", {0, -1.4f});
  // The number of buttons so far serves as the column: 0, 1 and 2 give x = -2.85, 0 and 2.85.
  Buttons sets;
  for (const CardSet& set : kSets)
    sets.push_back(SetButton(card, set, {(float(sets.size()) - 1) * kColumnPitch, -3.8f}));
  AddFocus(table, *sets.front());
}

void PegScene() {
  Stage(art::Sky::Endless);
  auto& board = AddScreenController<PegBoard>();
  SceneObject& root = board.Object();
  root.tag = "PegBoard";
  LinkTo(kCardTableScene, root, "BackButton", {-kSideX, kHeaderY}, Round(Icon::Back));
  Badge(root, "Title", fmt::format("Leave {} at most", pegsAllowed), {0, kHeaderY});
  Badge(root, "Hint", "Tap a peg that can jump a neighbour", {0, -6}, kSmall);
  Holes(board);
  // Hole 3 is the cell {0, 2}, which can jump over {0, 1} into the empty tip. The holes before it
  // have no first move.
  constexpr size_t kFirstThatCanJump = 3;
  AddFocus(board, *board.holes[kFirstThatCanJump].peg->GetComponentInParent<GenericButton>());
  board.dialog = PegDialog();
}

}  // namespace zorva::content::older
