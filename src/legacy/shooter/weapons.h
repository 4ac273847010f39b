#pragma once

#include "platform/audio.h"

namespace zorva::Starweft {

/// Makes a copy of `shot` at the muzzle, and plays the sound if there is one.
void Shoot(const Template& shot, const SceneObject& muzzle, const Ref<AudioSource>& sound);

/// Fires on a timer.
class WeaponController : public Component {
 public:
  Template shot;
  Ref<SceneObject> shotSpawn;
  float fireRate = 0;
  float delay = 0;

  void Fire() { Shoot(shot, *shotSpawn, audioSource); }

 private:
  void OnStart() override;

  Ref<AudioSource> audioSource;
};

/// Marks a shot, which ends when no camera sees it any more.
class Bullet : public Component {
 private:
  void OnBecameInvisible() override { Destroy(Object()); }
};

/// Marks a shot that passes through enemies.
class EnemyBullet : public Bullet {};

/// Marks what enemy shots pass through.
class Enemy : public Component {};

}  // namespace zorva::Starweft
