#pragma once

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/scene.h"

namespace zorva {

/// A star that bursts when an object tagged "Player" enters its zone.
class StarScript : public Component {
 public:
  AudioClip audioClip;  ///< Has no effect: the object's audio source is what plays.

  void HitByPlayer();

 private:
  void OnStart() override { hitParticleSystem = Object().GetComponentInChildren<ParticleSystem>(); }
  void OnZoneEntered(Collider2D& other) override;

  Ref<ParticleSystem> hitParticleSystem;
};

/// A number that zooms in, rises and is gone. Those brought forward together start one after another.
class ScorePopupItem : public Component {
 public:
  /// How long the next popup waits.
  static inline auto& delay = PerRun(0.0f);

  Ref<TextMesh> myTextMesh;
  /// Optional.
  Ref<TextMesh> myShadowTextMeshLeft, myShadowTextMeshRight;

  void BringItForward(int score);
  static void ResetDelay() { delay = 0; }
  void ZoomIn();
  void ZoomOut();

 private:
  void OnCreate() override { Object().SetLocalScale({0, 0, 1}); }
  void OnStart() override;
};

/// Places itself just below the object that it shadows.
class ScoreShadow : public Component {
 public:
  Ref<SceneObject> guiCopy;

 private:
  void OnCreate() override;
};

}  // namespace zorva
