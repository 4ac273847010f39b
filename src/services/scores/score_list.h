#pragma once

#include "platform/animator.h"
#include "platform/canvas.h"

namespace zorva {

/// One row of the top scores.
class ScoreListItem : public Component {
 public:
  Ref<Text> rankText, levelNumberText, scoreText, countText;
  /// Marks the player's own score.
  Ref<SceneObject> highlight;
  Ref<Animator> myAnimation;

  int rankNumber = 0;
  int levelNumber = 0;
  int score = 0;
  int count = 0;

  void Initialize(int newRankNumber, int newLevelNumber, int newScore, int newCount);
  void ShowHighlight(bool bShow) { SetActive(highlight, bShow); }
  void PlayAnimation() { myAnimation->SetEnabled(true); }
  void StopAnimation();
};

/// Shares the width of its parent among the columns of the grid on its object.
class ScoreGrid : public Component {
 public:
  Ref<GridLayout> gridLayoutGroup;
  /// The parent's.
  Ref<RectTransform> rect;
  int numOfColumns = 2;
  /// The room left free beside the grid, which stands centred.
  float leftInset = 0;
  float rightInset = 0;

  void AdjustLayout();

 private:
  void OnStart() override { gridLayoutGroup = GetComponent<GridLayout>(); }
  void OnRectResized() override { AdjustLayout(); }
};

}  // namespace zorva
