/*
 * Plays out a star's hit and the short life of a score popup. A hit star reacts at once, then
 * stays on unseen while its effects finish. Popups share one static delay: each waits for its
 * present value and lengthens it for the next, and a starting popup sets it back to one stagger.
 */
#include "legacy/hud/score_effects.h"

#include "foundation/sound/play_effect.h"
#include "foundation/sound/sound_fx_manager.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/tween.h"
#include "screens/effects/particle_bursts.h"

namespace zorva {
namespace {

/// Long enough for any burst to die away.
constexpr float kStarLinger = 8;

constexpr float kStagger = 0.05f;
constexpr float kZoomInSeconds = 0.3f;
constexpr float kZoomOutSeconds = 0.5f;
constexpr float kSecondsAfterZoomOut = 0.2f;
constexpr Vec3 kRise{0, 1.05f, 0};
constexpr float kRiseSeconds = 1;

constexpr Vec3 kShadowOffset{0, -0.005f, -1};

}  // namespace

void StarScript::OnZoneEntered(Collider2D& other) {
  if (other.Object().tag == "Player") HitByPlayer();
}

void StarScript::HitByPlayer() {
  Log("audioSource={}", legacy::OwnSoundName(Object()));
  legacy::PlayOwnSound(Object());
  if (hitParticleSystem) hitParticleSystem->Play();
  if (const auto bursting = GetComponent<BurstingObjectScript>()) bursting->Burst(Object());
  // The object outlives the hit by kStarLinger seconds so that its sound and particles can finish.
  // Until then the disabled collider keeps it from being hit again, and the disabled renderer
  // hides it.
  legacy::EnableCollider(Object(), false);
  if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  Destroy(Object(), kStarLinger);
}

void ScorePopupItem::OnStart() { delay = kStagger; }

void ScorePopupItem::BringItForward(int score) {
  for (const auto& text : {myTextMesh, myShadowTextMeshLeft, myShadowTextMeshRight}) {
    if (text) text->text = std::to_string(score);
  }
  // Three popups brought forward from a delay of 0 wait 0, 0.05 and 0.1 seconds.
  Schedule(&ScorePopupItem::ZoomIn, delay);
  delay += kStagger;
}

void ScorePopupItem::ZoomIn() {
  if (SoundFxManager::mInstance) PlayEffect(SoundFxManager::mInstance->scoreSound);
  tween::ScaleTo(Object(), Vec3(1), {.time = kZoomInSeconds});
  tween::MoveBy(Object(), kRise, {.time = kRiseSeconds});
  Schedule(&ScorePopupItem::ZoomOut, kZoomInSeconds);
}

void ScorePopupItem::ZoomOut() {
  tween::ScaleTo(Object(), Vec3(0), {.time = kZoomOutSeconds});
  // Counted from the start of the zoom-out, so the object is gone 0.3 + 0.2 = 0.5 seconds after
  // ZoomIn.
  Destroy(Object(), kSecondsAfterZoomOut);
}

void ScoreShadow::OnCreate() {
  // Read once, at creation: the shadow does not follow guiCopy afterwards.
  if (guiCopy) Object().SetPosition(guiCopy->Position() + kShadowOffset);
}

}  // namespace zorva
