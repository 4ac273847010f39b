#pragma once

#include <functional>
#include <string>

#include "levelselect/level_button.h"
#include "platform/audio.h"
#include "platform/canvas.h"

namespace zorva {

/// Shows one level of a category with its records, and starts it. On the grid a canvas button calls
/// `StartLevel`; on the older board it is a collider button that reports to `onItemClicked`.
///
/// The 31st tap on one button switches cheat mode on and, if it is locked, unlocks its whole category.
class ZorvLevelButton : public LevelButton {
 public:
  using OnItemClicked = std::function<void(const std::string& categoryName, int levelNumber)>;

  std::string categoryName;
  std::string description;
  OnItemClicked onItemClicked;

  // Each of the parts may be left out.
  Ref<SceneObject> lockIcon;
  /// Both show once the level has been won.
  Ref<SceneObject> star, completedImage;
  Ref<TextMesh> bestTimeText, bestScoreText, winLosesRatioText, levelNoText, levelNoLockedText;
  Ref<Text> bestTimeTextUI, bestScoreTextUI, winLosesRatioTextUI, levelNoTextUI, levelNoTextLockedUI;
  AudioClip newlyUnlockedAudioClip;
  /// What the canvas button turns to when its level starts.
  Color clickColorTint = kWhite;

  /// Shows the level as the store has it. A number below 1 keeps the button's own.
  void UpdateText(std::string category, int levelNumber);
  /// Starts the level half a second after the last tap, unless it is locked.
  void StartLevel();

 private:
  void OnCreate() override { HideUnlockParticle(); }
  void OnStart() override {}
  void DoneZoomOut() override;

  void ShowRecords();
  bool IsRefused() const;
  /// What every tap that starts the level does. The hidden unlock opens the numbers below `unlockCount`.
  void Accept(int unlockCount);
  void StartLevelStep2();
};

}  // namespace zorva
