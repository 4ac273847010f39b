/*
 * Copies shots at a muzzle's position and rotation. The controller fetches its sound before
 * starting the timer, so that the first shot has it.
 */
#include "legacy/shooter/weapons.h"

namespace zorva::Starweft {

void Shoot(const Template& shot, const SceneObject& muzzle, const Ref<AudioSource>& sound) {
  Instantiate(shot, {.position = muzzle.Position(), .rotation = muzzle.Rotation()});
  if (sound) sound->Play();
}

void WeaponController::OnStart() {
  audioSource = GetComponent<AudioSource>();
  ScheduleRepeating(&WeaponController::Fire, delay, fireRate);
}

}  // namespace zorva::Starweft
