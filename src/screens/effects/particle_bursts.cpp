/*
 * Starts and stops particle systems on request. The controller restarts a system together with
 * those below it, while the burst script stops its own system after a duration or at a set time
 * after the scene's load. Bursting objects find the shared burst by its tag at start, and their
 * reference stays empty if there is none.
 */
#include "screens/effects/particle_bursts.h"

#include "foundation/sound/play_effect.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace zorva {

void ParticleSystemController::OnCreate() {
  if (!myParticleSystem) myParticleSystem = Object().GetComponentInChildren<ParticleSystem>();
  if (shouldStopOnAwake) Stop();
}

void ParticleSystemController::Play() {
  PlayEffect(sound);
  SceneObject& object = myParticleSystem->Object();
  object.SetActive(true);
  // Stop() turns emission off, so it must be on again before the systems play.
  myParticleSystem->emissionEnabled = true;
  for (const auto& system : object.GetComponentsInChildren<ParticleSystem>()) {
    system->Stop();
    // Clearing removes particles left from the last run, which would otherwise mix with the new
    // one.
    system->Clear();
    system->Play();
  }
}

void ParticleSystemController::Stop() {
  myParticleSystem->Stop();
  myParticleSystem->emissionEnabled = false;
}

void ParticleSystemController::OnDestroyed() {
  if (myParticleSystem) Destroy(myParticleSystem->Object());
  sound = {};
}

void BurstParticleScript::OnStart() {
  const auto system = GetComponent<ParticleSystem>();
  if (!system) return;
  system->sortingLayer = SortingLayer::ParticleLayer;
  system->Stop();
}

void BurstParticleScript::OnFrame() {
  if (timeToHide == 0 || Time::SinceSceneLoad() < float(timeToHide)) return;
  // Zero marks the deadline as spent, so Hide() runs once and cannot cut short a later Start().
  timeToHide = 0;
  Hide();
}

void BurstParticleScript::Start(float durationInSeconds) {
  GetComponent<ParticleSystem>()->Play();
  Reschedule(&BurstParticleScript::Hide, durationInSeconds);
}

void BurstParticleScript::EmitAt(Vec3) { Log("Emit at"); }

void BurstingObjectScript::OnStart() {
  if (const auto burst = FindObjectWithTag(kBurstParticleTag)) {
    thisParticleSystem = burst->GetComponent<BurstParticleScript>();
  }
}

}  // namespace zorva
