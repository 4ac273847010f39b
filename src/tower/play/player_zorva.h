#pragma once

#include "foundation/sound/sound_fx_manager.h"
#include "platform/graphics/particle_system.h"
#include "platform/per_run.h"
#include "platform/physics2d.h"

namespace zorva {

/// The six-sided piece that the player brings down. It wins on the base and loses off the tower's side.
class PlayerZorva : public Component {
 public:
  /// This far from the tower's middle the piece is lost at once.
  static constexpr float kSideLimit = 3.5f;

  static inline auto& shouldUseAltSound = PerRun(false);

  AudioClip playerSpawnSound, altPlayerSpawnSound;
  AudioClip playerFallSound, altPlayerFallSound;
  AudioClip playerWinSound, altPlayerWinSound;
  AudioClip collisionSound, altCollisionSound;
  Ref<ParticleSystem> collisionParticle;
  /// Its height when it was placed.
  float startingY = 0;

  /// Called by the builder once the piece stands on its tower.
  void InitAfterBlocksAreReady();

 private:
  void OnFrame() override;
  void OnContact(const Collision2D& collision) override;

  /// Whether the drop window has just closed on a long fall beside the tower.
  bool CheckDropWindow();
  void Lose();
  Routine Freeze();
  void Knock(const Collision2D& collision);
  void Land(const Collision2D& collision);

  void Play(const AudioClip& normal, const AudioClip& alternative);
  void ResetCollisionParticle();
  void ShowCollisionParticle(Vec2 point);

  Ref<Rigidbody2D> mybody;
  Ref<SoundFxManager> soundFXManager;
  float checkPointYPos = 0;
  float distanceCheckpointTimeInSeconds = 0;
};

}  // namespace zorva
