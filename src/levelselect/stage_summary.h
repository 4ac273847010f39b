#pragma once

#include <string>

#include "platform/canvas.h"

namespace zorva {

/// Shows how far the player has come in a stage, each time its object is switched on.
class StageSummary : public Component {
 public:
  /// Empty for whichever stage is chosen at the time.
  std::string categoryName;

  // Each may be left out. The score and the time are the sums of the won levels' records.
  Ref<Text> levelsWonText, scoreText, timeText;
  Ref<Image> progressFill;
  /// On when every level has been won.
  Ref<SceneObject> completedMark;

 private:
  void OnActivated() override { Refresh(); }

  void Refresh();
};

}  // namespace zorva
