/*
 * Runs the word game: asks for a board, deals its tiles, follows the stroke across them and ticks
 * off the words. NextBoard clears everything and starts a search, whose result comes back to Deal;
 * a failed search moves on to the next set. During a stroke Trace keeps the selected tiles in
 * order, and CheckTrace compares their letters with the words still missing. When none is left,
 * ShowSolved is scheduled, and a new board cancels it.
 */
#include "content/samples/words/word_table.h"

#include "content/samples/words/tiles.h"
#include "content/sounds.h"
#include "content/theme.h"
#include "foundation/sound/play_effect.h"
#include "platform/tween.h"

namespace zorva::content::samples {
namespace {

constexpr std::string_view kBoardId = "table";
constexpr int64_t kSearchBudgetMilliseconds = 500;
// Enough for a full board of 5 by 5.
constexpr int kPooledTiles = 25;

/// In cells. Less than a half, so that a diagonal stroke slips between the tiles beside it.
constexpr float kReach = 0.44f;
constexpr float kDealSeconds = 0.3f;
// Tiles appear in diagonal waves. On a 5 by 5 board the last one waits 8 * 0.03 = 0.24 seconds and
// is in place after 0.54.
constexpr float kDealStagger = 0.03f;
constexpr float kSolvedDelay = 0.6f;

// Diagonal steps count, since the larger of the two distances decides. A tile is no neighbour of
// itself, as that distance is 0.
bool AreNeighbours(const GameTile& a, const GameTile& b) {
  return std::max(std::abs(a.rowIndex - b.rowIndex), std::abs(a.colIndex - b.colIndex)) == 1;
}

void ShowWord(Text& word, bool found) {
  word.color = found ? theme::kPaper : theme::kInk;
  theme::Whole(word).GetComponent<Image>()->color = found ? theme::kTeal : theme::kMist;
}

}  // namespace

void WordTable::OnStart() {
  pool_.emplace(tileTemplate, kPooledTiles, Object());
  NextBoard();
}

void WordTable::NextBoard() {
  // Done first, while the tiles are still dealt, so that none goes back to the pool selected.
  ClearTrace();
  tiles_.clear();
  pool_->ReturnAllObjectsToPool();
  // Otherwise a dialog still due from the last board would open over the new one.
  Cancel(&WordTable::ShowSolved);
  solvedDialog->SetActive(false);
  waitingSign->SetActive(true);

  // Goes round the sets in turn, so the list must not be empty.
  const WordSet& set = wordSets.at(boardsBegun_++ % wordSets.size());
  topicText->text = set.topic;
  missing_.clear();
  for (size_t i = 0; i < wordTexts.size(); ++i) {
    // Chips beyond the set's words are hidden; a set of four leaves the last two out.
    theme::Whole(*wordTexts[i]).SetActive(i < set.words.size());
    if (i >= set.words.size()) continue;
    wordTexts[i]->text = set.words[i];
    ShowWord(*missing_.emplace_back(wordTexts[i]), false);
  }

  // The searches share one id, so one still running for a skipped board is stopped before the next
  // begins.
  if (creator->IsCreatingBoard(kBoardId)) creator->AbortBoardCreation(kBoardId);
  creator->StartCreatingBoard(
      std::string(kBoardId), set.words, [self = Ref(*this)](const auto& board) { self->Deal(board); },
      kSearchBudgetMilliseconds);
}

void WordTable::Reskin() {
  for (const Ref<GameTile>& tile : tiles_) tile->Reskin();
}

void WordTable::Deal(const std::shared_ptr<WordBoard>& board) {
  if (board->boardState != WordBoard::BoardState::DoneSuccess) return NextBoard();
  waitingSign->SetActive(false);
  // Must be set before the first LayTile, which divides by it.
  boardSize_ = board->size;
  for (size_t i = 0; i < board->wordTiles.size(); ++i) {
    if (board->wordTiles[i].hasLetter) LayTile(int(i), board->wordTiles[i].letter);
  }
}

void WordTable::LayTile(int index, char16_t letter) {
  SceneObject& object = pool_->GetObject();
  GameTile& tile = *tiles_.emplace_back(object.GetComponent<GameTile>());
  tile.TileIndex = index;
  // Indexes run row by row: on a board of 5, index 7 is row 1, column 2.
  tile.rowIndex = index / boardSize_;
  tile.colIndex = index % boardSize_;
  tile.Letter = letter;
  tile.Found = false;
  object.SetActive(true);
  ShowLetter(tile);

  const float middle = float(boardSize_ - 1) / 2;
  // Centres the board on its object, with row 0 at the top. For index 7 on a board of 5 the middle
  // is 2, which gives x 0 and y one cell up.
  object.SetLocalPosition(Vec3(float(tile.colIndex) - middle, middle - float(tile.rowIndex), 0) * CellSize());
  object.SetLocalScale(Vec3(0));
  // Tiles are built at 200 units and scaled to their cell: a board 880 wide with 5 columns has
  // cells of 176, so the scale is 0.88.
  tween::ScaleTo(object, Vec3(CellSize() / kTileSize),
                 {.time = kDealSeconds,
                  .delay = kDealStagger * float(tile.rowIndex + tile.colIndex),
                  .ease = Ease::OutBack});
}

float WordTable::CellSize() const { return GetComponent<RectTransform>()->Size().x / float(boardSize_); }

// The reach is under half a cell, so the circles around tiles never overlap and at most one tile
// matches. Null means that the point is between tiles or off the board.
Ref<GameTile> WordTable::TileAt(Vec2 screenPoint) const {
  const Vec2 point = Object().ToLocal({screenPoint, 0});
  const auto found = std::ranges::find_if(tiles_, [&](const Ref<GameTile>& tile) {
    return glm::distance(point, Vec2(tile->Object().LocalPosition())) < kReach * CellSize();
  });
  return found == tiles_.end() ? nullptr : *found;
}

void WordTable::OnDragMoved(const CanvasPointer& pointer) {
  // A stroke ends with the word that it has found.
  if (!trace_.empty()) Trace(pointer.position);
}

void WordTable::Trace(Vec2 screenPoint) {
  const Ref<GameTile> tile = TileAt(screenPoint);
  if (!tile) return;
  if (tile->Selected) {
    // Going back to a tile takes back what came after it.
    for (; trace_.back() != tile; trace_.pop_back()) trace_.back()->SetSelected(false);
    return;
  }
  // A jump to a tile that doesn't touch the last one drops the stroke and begins a new one there.
  if (!trace_.empty() && !AreNeighbours(*trace_.back(), *tile)) ClearTrace();
  trace_.push_back(tile);
  tile->SetSelected(true);
  CheckTrace();
}

void WordTable::ClearTrace() {
  for (const Ref<GameTile>& tile : std::exchange(trace_, {})) tile->SetSelected(false);
}

// Called after each added tile, so a word counts once its last letter is reached. The letters must
// match in the order they were traced.
void WordTable::CheckTrace() {
  std::string spelt;
  for (const Ref<GameTile>& tile : trace_) spelt += LetterAsText(tile->Letter);
  const auto word = std::ranges::find(missing_, spelt, [](const Ref<Text>& text) { return text->text; });
  if (word == missing_.end()) return;

  // Comes before the erase, which makes the iterator invalid.
  ShowWord(**word, true);
  missing_.erase(word);
  for (const Ref<GameTile>& tile : trace_) {
    tile->Found = true;
    ShowLetter(*tile);
  }
  ClearTrace();
  PlayEffect(missing_.empty() ? sounds::GameWon() : sounds::Ding());
  if (missing_.empty()) Schedule(&WordTable::ShowSolved, kSolvedDelay);
}

}  // namespace zorva::content::samples
