/*
 * Settles what happens when something enters a hazard's zone. Pairs that pass through each other
 * are dropped first; then come the explosions, the end of the game if the victim is the player,
 * the score, and last the removal of both objects.
 */
#include "legacy/shooter/destruction.h"

#include "legacy/shooter/weapons.h"
#include "tower/play/tags.h"

namespace zorva::Starweft {
namespace {

void Explode(const Template& explosion, const SceneObject& at) {
  if (explosion) Instantiate(explosion, {.position = at.Position(), .rotation = at.Rotation()});
}

}  // namespace

void DestroyByContact::OnStart() {
  // The reference is static, so hazards share it and search only while it is empty.
  if (!gameController) gameController = FindComponent<GameController>();
}

void DestroyByContact::OnZoneEntered3D(Collider& other) {
  SceneObject& victim = other.Object();
  if (PassesThrough(victim)) return;

  Explode(explosion, Object());
  if (victim.tag == kPlayerTag) {
    Explode(playerExplosion, victim);
    gameController->GameOver();
  }
  gameController->AddScore(scoreValue);
  Destroy(victim);
  Destroy(Object());
}

bool DestroyByContact::PassesThrough(const SceneObject& other) const {
  const SceneObject& self = Object();
  // The last two cases mirror each other because either object of the pair may be the one that
  // carries this component.
  return other.name == kBoundaryName || (self.As<Bullet>() && other.As<Bullet>()) ||
         (self.As<EnemyBullet>() && other.As<Enemy>()) || (self.As<Enemy>() && other.As<EnemyBullet>());
}

}  // namespace zorva::Starweft
