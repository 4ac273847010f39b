/*
 * Turns an object and its colliders into one Bullet body and carries pose and velocity between the
 * two. Mass, shapes and flags are fixed in the constructor, so a resized collider calls for a new
 * Actor. ReadScene belongs before the solver and WriteBack after it. Solid parts join the compound
 * shape, while every part, trigger or not, gets a probe for overlap tests.
 */
#include "platform/physics3d/actor.h"

namespace zorva::physics3d {
namespace {

/// Bullet cannot handle a shape without thickness or a moving body without mass.
constexpr float kLeastHalfSize = 1e-3f;
constexpr float kLeastMass = 1e-4f;

btTransform PoseOf(const SceneObject& object) {
  const Quat rotation = object.Rotation();
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(object.Position()));
}

std::unique_ptr<btConvexShape> ShapeOf(const Collider::Form& form) {
  // A flat box with half sizes (1, 0, 1) becomes (1, 0.001, 1).
  const Vec3 halfSize = glm::max(form.halfSize, kLeastHalfSize);
  if (form.isSphere) return std::make_unique<btSphereShape>(halfSize.x);
  return std::make_unique<btBoxShape>(ToBullet(halfSize));
}

}  // namespace

Actor::Actor(btDynamicsWorld& world, SceneObject& object, Rigidbody* body, const std::vector<Member>& members)
    : world_(world),
      object_(object),
      body_(body),
      isDynamic_(body && !body->isKinematic),
      agreedVersion_(object.PlacementVersion()) {
  float bounciness = 0;
  for (const Member& member : members) {
    AddPart(member);
    bounciness = std::max(bounciness, member.collider->bounciness);
  }

  // Bullet takes a mass of zero for a body that forces do not move, as still and kinematic ones
  // must be.
  const float mass = isDynamic_ ? std::max(kLeastMass, body->mass) : 0;
  btRigidBody::btRigidBodyConstructionInfo definition(mass, nullptr, &solids_);
  solids_.calculateLocalInertia(mass, definition.m_localInertia);
  definition.m_startWorldTransform = PoseOf(object);
  definition.m_restitution = bounciness;
  simulated_ = std::make_unique<btRigidBody>(definition);
  // The flags have to be set before the body is added, because that is when the world hands out
  // its gravity and picks the collision group.
  simulated_->setFlags(isDynamic_ && body->useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // Setting a velocity does not wake a sleeping Bullet body, so one that slept would ignore
  // ReadScene.
  if (body) simulated_->setActivationState(DISABLE_DEACTIVATION);
  if (body && !isDynamic_) simulated_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  world_.addRigidBody(simulated_.get());
}

// The world holds a plain pointer, so the body must leave it before the members are freed.
Actor::~Actor() { world_.removeRigidBody(simulated_.get()); }

void Actor::AddPart(const Member& member) {
  const Collider::Form form = member.collider->ScaledForm();
  // A centre of (1, 0, 0) on an object at scale 2 lies 2 units out. The object's rotation comes in
  // with the body's transform.
  const btTransform offset(btQuaternion::getIdentity(),
                           ToBullet(member.collider->center * object_.WorldScale()));
  Part& part =
      parts_.emplace_back(member, form, offset, ShapeOf(form), std::make_unique<btCollisionObject>());
  part.probe->setCollisionShape(part.shape.get());
  if (!member.collider->isTrigger) solids_.addChildShape(offset, part.shape.get());
}

Vec3 Actor::VelocityAt(Vec3 point) const {
  // Bullet wants the point as an arm from the centre of mass, so that spin counts as well.
  return FromBullet(
      simulated_->getVelocityInLocalPoint(ToBullet(point) - simulated_->getCenterOfMassPosition()));
}

bool Actor::IsOutgrown() const {
  return std::ranges::any_of(
      parts_, [](const Part& part) { return part.form != part.member.collider->ScaledForm(); });
}

void Actor::ReadScene() {
  // Compares the old version while storing the new one. Without a change by the scene, Bullet's
  // own pose stays as it is.
  if (std::exchange(agreedVersion_, object_.PlacementVersion()) != object_.PlacementVersion()) {
    simulated_->setCenterOfMassTransform(PoseOf(object_));
  }
  if (isDynamic_) {
    // Going from zero by at most the limit caps the speed and keeps the axis: 10 with a limit of 7
    // becomes 7.
    const Vec3 spin = MoveTowards(Vec3(0), body_->AngularVelocity(), body_->maxAngularVelocity);
    simulated_->setLinearVelocity(ToBullet(body_->Velocity()));
    simulated_->setAngularVelocity(ToBullet(spin));
  }
  PlaceProbes();
}

void Actor::WriteBack() {
  if (!isDynamic_) return;
  const btQuaternion rotation = simulated_->getOrientation();
  object_.SetPosition(FromBullet(simulated_->getCenterOfMassPosition()));
  object_.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
  // Taken after both writes, so that ReadScene does not mistake them for a move by the scene.
  agreedVersion_ = object_.PlacementVersion();
  body_->SetVelocity(FromBullet(simulated_->getLinearVelocity()));
  body_->SetAngularVelocity(FromBullet(simulated_->getAngularVelocity()));
  PlaceProbes();
}

void Actor::PlaceProbes() {
  for (Part& part : parts_) {
    part.probe->setWorldTransform(simulated_->getWorldTransform() * part.offset);
    part.shape->getAabb(part.probe->getWorldTransform(), part.low, part.high);
  }
}

}  // namespace zorva::physics3d
