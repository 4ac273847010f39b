#pragma once

#include <optional>
#include <string>
#include <vector>

#include "legacy/wordgame/game_tile.h"
#include "legacy/wordgame/object_pool.h"
#include "legacy/wordgame/word_board_creator.h"
#include "platform/canvas.h"

namespace zorva::content::samples {

struct WordSet {
  std::string topic;
  WordBoardCreator::Words words;
};

/// Has boards made for its word sets in turn, lays each out as tiles in its square rectangle, and lets the
/// player find the words by dragging across them or by tapping them one by one.
class WordTable : public Component, public PointerHandler {
 public:
  std::vector<WordSet> wordSets;
  Ref<WordBoardCreator> creator;
  Template tileTemplate;
  Ref<Text> topicText;
  /// As many as the longest set has words.
  std::vector<Ref<Text>> wordTexts;
  Ref<SceneObject> waitingSign;
  Ref<SceneObject> solvedDialog;

  void NextBoard();
  void Reskin();

  bool TakesDrags() const override { return true; }
  void OnPointerPressed(const CanvasPointer& pointer) override { Trace(pointer.position); }
  void OnDragMoved(const CanvasPointer& pointer) override;
  void OnDragEnded(const CanvasPointer&) override { ClearTrace(); }

 private:
  void OnStart() override;

  void Deal(const std::shared_ptr<WordBoard>& board);
  void LayTile(int index, char16_t letter);
  float CellSize() const;

  Ref<GameTile> TileAt(Vec2 screenPoint) const;
  void Trace(Vec2 screenPoint);
  void ClearTrace();
  void CheckTrace();
  void ShowSolved() { solvedDialog->SetActive(true); }

  std::optional<ObjectPool> pool_;
  size_t boardsBegun_ = 0;
  int boardSize_ = 0;
  std::vector<Ref<GameTile>> tiles_;
  std::vector<Ref<GameTile>> trace_;
  /// The texts of the words that are still to be found.
  std::vector<Ref<Text>> missing_;
};

}  // namespace zorva::content::samples
