#pragma once

#include "platform/graphics/particle_system.h"
#include "screens/buttons/rubber_button.h"

namespace zorva {

/// The older screens' level button, whose object is named by its level's number.
class LevelButton : public RubberButton {
 public:
  /// Shown for a locked level, when the scene sets one.
  static inline Ref<SceneObject> cantPlayLevelDialog;

  /// Counted from 1; 0 for a button that stands for no level.
  int levelNo = 0;
  bool isLocked = false;
  Ref<ParticleSystem> unlockParticle;

  void PlayUnlockSequence();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPressed() override;
  void DoneZoomOut() override;

  void HideUnlockParticle();

  /// Taps since the button was made.
  int clickCount = 0;
};

}  // namespace zorva
