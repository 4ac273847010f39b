#pragma once

#include "foundation/sound/sound_fx_manager.h"
#include "platform/per_run.h"
#include "tower/play/piece_script.h"
#include "tower/play/tags.h"

namespace zorva {

/// Removes the piece under a tap, with a sound, a burst and points for its mass.
class InputHandler : public Component {
 public:
  static inline Ref<InputHandler> instance;
  static inline auto& shouldUseAltSound = PerRun(false);

  AudioClip clickSound, altClickSound;
  LayerMask pieceLayer = LayerMask::Of(kPieceLayer);
  /// How far a tap may miss, in world units, when no piece lies right under it.
  float tapMargin = 0;
  /// Counted in the template scene only.
  int score = 0;

  /// Every build calls this; no state outlasts a tap, so there is nothing to reset.
  void Restart() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void DetectPiece();
  void PlayTapSound();

  Ref<SoundFxManager> soundFXManager;
};

}  // namespace zorva
