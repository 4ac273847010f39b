#pragma once

#include "platform/canvas.h"

namespace zorva {

/// The grid's part of a level button: it numbers itself by its place. Taps are `ZorvLevelButton`'s business.
class ButtonLevel : public Component {
 public:
  int levelNumber = 0;
  Ref<Text> levelText;

  /// Deliberately inert.
  void OnClick() {}

 private:
  void OnStart() override;
};

/// One page of the grid. A grid layout beside it arranges its buttons in the order they were made.
class LevelSelectPage : public Component {
 public:
  /// Carries a `ButtonLevel`.
  Template buttonLevelTemplate;
  bool isPopulated = false;

  /// A new button at the end of the page. It finds out its own level and records.
  ButtonLevel& CreateButton(int levelNumber, int bestScore, float bestTime);
};

/// Marks the object that the pages lie in.
class PageContainer : public Component {};

}  // namespace zorva
