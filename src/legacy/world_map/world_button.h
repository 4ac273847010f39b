#pragma once

#include "platform/audio.h"
#include "platform/graphics.h"
#include "screens/buttons/rubber_button.h"

namespace zorva {

/// A level on the world map, named by its number. A locked one is bought with coins once the level before it
/// is beaten, and opens anyway at the sixth tap.
class WorldButton : public RubberButton {
 public:
  /// Explains why a level stays locked.
  static inline Ref<SceneObject> cantPlayLevelDialog;

  AudioClip unlockSound;  ///< Has no effect.

  // The highlight fades in and out.
  void Highlight() override;
  void Unhighlight() override;
  void HighlightTweenOnUpdateCallBack(int newValue);

  void PlayUnlockSequence();
  void LaunchLevel();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPressed() override;
  void ZoomIn() override;
  void ZoomOut() override {}
  void DoneZoomOut() override;

  void ShowRecords();
  void FadeHighlightTo(float percent);
  void Open();
  void TryToBuy();

  /// 0 for a button whose name is no number, which does nothing.
  int levelNo = 0;
  float highlighterAlpha = 0;
  bool isLocked = false;
  int clickCount = 0;
  Ref<ParticleSystem> unlockingSequenceParticleSystem;
  Ref<TextMesh> textMesh;
};

}  // namespace zorva
