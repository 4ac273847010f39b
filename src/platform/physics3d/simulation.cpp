/*
 * Keeps the lists of bodies and colliders and, while there is a body, steps a Bullet world built
 * from them. Adding or removing either one only discards the actor of its object; the next step
 * builds it again from the lists. Each step reads the scene into the actors, advances the world,
 * writes the results back and then reports encounters.
 */
#include "platform/physics3d/simulation.h"

namespace zorva::physics3d {
namespace {

/// Bullet's own rule is the product, under which nothing bounces off a plain floor.
btScalar HigherBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

}  // namespace

Simulation::Space::Space() {
  // This is a global of Bullet, not a setting of this world.
  gCalculateCombinedRestitutionCallback = HigherBounciness;
  world.setGravity(ToBullet(Physics3D::kGravity));
}

void Simulation::Add(Rigidbody& body) {
  bodies_.push_back(&body);
  Forget(body.Object());
}

void Simulation::Add(Collider& collider) {
  // Serials are not reused, so a collider that is removed and added again counts as a new one.
  colliders_.push_back({&collider, nextSerial_++});
  Forget(collider.Object());
}

void Simulation::Remove(Rigidbody& body) {
  std::erase(bodies_, &body);
  Forget(body.Object());
}

void Simulation::Remove(Collider& collider) {
  std::erase_if(colliders_, [&](const Member& member) { return member.collider == &collider; });
  Forget(collider.Object());
}

void Simulation::Forget(const SceneObject& object) {
  if (space_) std::erase_if(space_->actors, [&](const auto& actor) { return &actor->Object() == &object; });
}

// Called for every body and collider in each step, so the search keeps it to one actor per object.
// An object with colliders but no body gets an actor with a null body.
void Simulation::EnsureActor(SceneObject& object) {
  if (std::ranges::any_of(space_->actors, [&](const auto& actor) { return &actor->Object() == &object; }))
    return;

  const auto body = std::ranges::find_if(bodies_, [&](Rigidbody* one) { return &one->Object() == &object; });
  std::vector<Member> members;
  std::ranges::copy_if(colliders_, std::back_inserter(members),
                       [&](const Member& member) { return &member.collider->Object() == &object; });
  space_->actors.push_back(
      std::make_unique<Actor>(space_->world, object, body == bodies_.end() ? nullptr : *body, members));
}

void Simulation::Step() {
  // Drops the actors and the remembered encounters with the world, so nothing is reported as
  // ended. The colliders stay listed for raycasts.
  if (bodies_.empty()) return space_.reset();
  if (!space_) space_ = std::make_unique<Space>();
  Actors& actors = space_->actors;

  // Must come before EnsureActor, which then replaces the dropped actors within the same step.
  std::erase_if(actors, [](const auto& actor) { return actor->IsOutgrown(); });
  for (Rigidbody* body : bodies_) EnsureActor(body->Object());
  for (const Member& member : colliders_) EnsureActor(member.collider->Object());
  for (const auto& actor : actors) actor->ReadScene();

  // Contacts are those that this step is about to resolve: after it, what bounced has left already.
  space_->encounters.Find(Encounters::Kind::Contact, actors, space_->world);
  // With zero substeps Bullet advances once by exactly this time, without saving up or
  // interpolating.
  space_->world.stepSimulation(Time::kFixedStep, 0);
  for (const auto& actor : actors) actor->WriteBack();
  // Zones are looked for after the move, where the bodies have ended up.
  space_->encounters.Find(Encounters::Kind::Zone, actors, space_->world);
  space_->encounters.Report();
}

}  // namespace zorva::physics3d
