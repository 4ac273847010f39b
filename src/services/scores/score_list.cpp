/*
 * Fills a score row's texts from plain numbers, and fits the width of a grid's cells to the room
 * between its insets.
 */
#include "services/scores/score_list.h"

namespace zorva {

void ScoreListItem::Initialize(int newRankNumber, int newLevelNumber, int newScore, int newCount) {
  rankNumber = newRankNumber;
  levelNumber = newLevelNumber;
  score = newScore;
  count = newCount;
  // Leaves each refilled row still, so PlayAnimation has to come after Initialize.
  StopAnimation();
  rankText->text = std::to_string(rankNumber);
  levelNumberText->text = std::to_string(levelNumber);
  scoreText->text = std::to_string(score);
  countText->text = fmt::format("Winners: {}", count);
}

void ScoreListItem::StopAnimation() {
  myAnimation->StopPlayback();
  myAnimation->SetEnabled(false);
}

void ScoreGrid::AdjustLayout() {
  if (!gridLayoutGroup || !rect) return;
  GridLayout& grid = *gridLayoutGroup;
  const float columns = float(std::max(numOfColumns, 1));
  const float room = rect->Size().x - leftInset - rightInset;
  // There is one gap fewer than columns: room 620, spacing 20 and 2 columns give (620 - 20) / 2 =
  // 300.
  grid.cellSize.x = (room - grid.spacing.x * (columns - 1)) / columns;
}

}  // namespace zorva
