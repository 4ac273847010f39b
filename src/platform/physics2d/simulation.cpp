/*
 * Keeps the scene and a Box2D world in agreement in both directions. A step reads what has changed
 * in the scene, moves the origin if need be, solves, writes the new poses to the objects and
 * delivers the reports last. Placement versions tell a change made by the scene from one written
 * here. The poses in Body are in world coordinates while Box2D's are relative to origin_, so the
 * origin is added or subtracted wherever a position crosses over.
 */
#include "platform/physics2d/simulation.h"

#include "platform/physics2d/mass.h"

namespace zorva::physics2d {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Far from Box2D's origin a float is too coarse for a stack to settle, so the origin follows the action in
/// strides of this length. A power of two keeps the shift exact.
constexpr float kOriginStride = 128;

b2BodyType ToBoxType(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Holds for a turn about z alone, where z is the sine and w the cosine of half the angle. A
// quarter turn has both at about 0.707, so atan2 gives 45 degrees, doubled to 90.
float AngleAboutZ(Quat rotation) { return 2 * std::atan2(rotation.z, rotation.w); }

void Agree(Body& body) {
  body.agreedPlacement = body.object->LocalToWorld();
  body.agreedVersion = body.object->PlacementVersion();
}

// Sleeping neighbours would otherwise stay hanging where the body used to support them. Call this
// before fixtures are destroyed, because their contacts, and so the edges walked here, go with
// them.
void WakeWithNeighbours(b2Body& body) {
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

template <class T>
void Erase(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
  // The object must be in the list, since erasing the end iterator is undefined.
  owners.erase(std::ranges::find(owners, &owned, &std::unique_ptr<T>::get));
}

}  // namespace

Body& Simulation::Add(Rigidbody2D& component) {
  // ReadScene refits only shapes that are stale or have moved, so colliders that this body may now
  // carry have to be told.
  for (const Ref<Collider2D>& collider : component.Object().GetComponentsInChildren<Collider2D>()) {
    collider->ShapeChanged();
  }
  return *bodies_.emplace_back(std::make_unique<Body>(&component.Object(), &component));
}

Shape& Simulation::Add(Collider2D& collider) {
  Shape& shape = *shapes_.emplace_back(std::make_unique<Shape>());
  shape.party.collider = collider;
  shape.serial = nextSerial_++;
  shape.isZone = collider.isTrigger;
  shape.object = &collider.Object();
  zones_.Add(shape);
  return shape;
}

void Simulation::Remove(Body& body) {
  while (!body.shapes.empty()) Detach(*body.shapes.back());
  // By now Detach has emptied the list and marked each shape stale, so the next step finds the
  // shapes another carrier.
  if (body.simulated) world_->DestroyBody(body.simulated);
  Erase(bodies_, body);
  if (world_ && std::ranges::none_of(bodies_, &Body::simulated)) StartAfresh();
}

void Simulation::Remove(Shape& shape) {
  zones_.Remove(shape, shapes_);
  Detach(shape);
  DropStandIn(shape);
  Erase(shapes_, shape);
}

// A world remembers its past in the order of its free lists, which changes the order of solving.
void Simulation::StartAfresh() {
  for (const auto& shape : shapes_) {
    Detach(*shape);
    DropStandIn(*shape);
  }
  world_.reset();
  origin_.SetZero();
}

void Simulation::Configure(Body& body) {
  if (!body.simulated) return;
  const Rigidbody2D& settings = *body.component;
  b2Body& simulated = *body.simulated;

  if (const b2BodyType type = ToBoxType(settings.type_); type != simulated.GetType()) {
    // Box2D would let a kinematic body coast on at the speed it had as a dynamic one.
    if (type != b2_dynamicBody) {
      simulated.SetLinearVelocity({0, 0});
      simulated.SetAngularVelocity(0);
      body.frozenSinceStep = true;
    }
    simulated.SetType(type);
    // That dropped its contacts. Placing it makes Box2D find them again before the next step, not after.
    simulated.SetTransform(simulated.GetPosition(), simulated.GetAngle());
  }
  simulated.SetGravityScale(settings.gravityScale_);
  simulated.SetLinearDamping(settings.linearDamping_);
  simulated.SetAngularDamping(settings.angularDamping_);
  simulated.SetFixedRotation(settings.fixedRotation_);
  simulated.SetAwake(true);
  // Changing the type or the fixed rotation makes Box2D work out the mass from the fixtures again,
  // so the weighed mass has to be set anew.
  body.massIsStale = true;
}

void Simulation::Step() {
  // Runs even when no body is left, so that the last exits are still told, and ahead of whatever
  // this step finds.
  zones_.ReportDepartures(reports_);
  if (!bodies_.empty()) {
    ReadScene();
    KeepOriginNear();

    const auto start = std::chrono::steady_clock::now();
    world_->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    solverTime_ += std::chrono::steady_clock::now() - start;

    for (const auto& body : bodies_) {
      // A body that fell asleep during this step still has its last movement to hand over, hence
      // the look at wasAwake.
      if (body->wasAwake || body->IsAwake()) WriteBack(*body);
    }
    zones_.Report(reports_, shapes_);
  }
  contacts_.Report(reports_, FromBox(origin_));
  reports_.Deliver();
}

void Simulation::ReadScene() {
  if (!world_) {
    world_ = std::make_unique<b2World>(ToBox(Physics2D::kGravity));
    world_->SetContactListener(&contacts_);
  }
  // The order of the passes matters: fixtures need a body that has joined, and attaching them
  // makes its mass stale, so weighing comes last.
  for (const auto& body : bodies_) {
    Follow(*body);
    if (!body->simulated) Join(*body);
  }
  for (const auto& shape : shapes_) {
    if (shape->isStale || shape->seenVersion != shape->object->PlacementVersion()) Refit(*shape);
  }
  for (const auto& body : bodies_) {
    if (body->massIsStale && body->simulated->GetType() == b2_dynamicBody) {
      const b2MassData mass = Weigh(*body->component, body->component->mass_);
      // Box2D takes a new centre for another point of a turning body, and would change the velocity.
      const b2Vec2 velocity = body->simulated->GetLinearVelocity();
      body->simulated->SetMassData(&mass);
      body->simulated->SetLinearVelocity(velocity);
      body->massIsStale = false;
    }
    body->wasAwake = body->IsAwake();
    body->frozenSinceStep = false;
  }
}

void Simulation::Follow(Body& body) {
  // An empty agreedVersion equals no version, so a new body always gets past this and is placed in
  // full.
  if (body.agreedVersion == body.object->PlacementVersion()) return;
  const Mat4 before = body.agreedPlacement;
  const bool isNew = !body.agreedVersion;
  Agree(body);

  // What has not been touched keeps the simulation's own, finer value.
  const Mat4& now = body.agreedPlacement;
  const bool moved = isNew || Vec2(now[3]) != Vec2(before[3]);
  // The first two columns are the object's x and y axes. A change of depth alone shows neither
  // here nor in the position above, and so leaves the body asleep.
  const bool turned = isNew || now[0] != before[0] || now[1] != before[1];
  if (moved || turned) {
    Teleport(body, moved ? ToBox(now[3]) : body.pose.p,
             turned ? AngleAboutZ(body.object->Rotation()) : body.angle);
  }
}

void Simulation::Teleport(Body& body, b2Vec2 position, float angle) {
  // A NaN or infinite placement is passed over and the body keeps its last pose. Box2D asserts
  // that a new body's position is finite.
  if (!position.IsValid() || !b2IsValid(angle)) return;
  const b2Transform before = body.pose;
  body.pose.Set(position, angle);
  body.angle = angle;

  for (Shape* shape : body.shapes) {
    shape->hasMoved = true;
    // A body that is led along by small steps stays in its zones. One that jumps, or that is frozen and put
    // back as a pool does, comes to them as a stranger.
    const bool jumped = !b2TestOverlap(shape->outline.Reach(before), shape->outline.Reach(body.pose));
    shape->entersAnew = body.component && (jumped || body.frozenSinceStep);
  }
  if (body.simulated) {
    WakeWithNeighbours(*body.simulated);
    body.simulated->SetTransform(position - origin_, angle);
  }
}

void Simulation::Join(Body& body) {
  b2BodyDef definition;
  // Follow must have set the pose by now. With the origin at x = 256, a body at x = 300 is created
  // at 44.
  definition.position = body.pose.p - origin_;
  definition.angle = body.angle;
  if (Rigidbody2D* component = body.component; component && component->type_ != BodyType::Static) {
    definition.type = ToBoxType(component->type_);
    definition.linearVelocity = ToBox(component->startVelocity_);
    definition.angularVelocity = glm::radians(component->startAngularVelocity_);
    definition.fixedRotation = component->fixedRotation_;
  }
  body.simulated = world_->CreateBody(&definition);
  // The type already matches, so Configure skips the branch that would wipe out the start velocity
  // of a kinematic body.
  if (body.component) Configure(body);
}

void Simulation::Refit(Shape& shape) {
  shape.seenVersion = shape.object->PlacementVersion();
  const Ref<Rigidbody2D> carrier = shape.party.collider->Body();
  Body* body = carrier ? carrier->body_ : nullptr;
  if (!body) {
    if (!shape.standIn) shape.standIn = std::make_unique<Body>(shape.object);
    body = shape.standIn.get();
    Follow(*body);
    if (!shape.isZone && !body->simulated) Join(*body);
  }

  const Mat4 frame = FrameWithin(*shape.object, *body->object);
  // A collider that keeps its place within its carrier keeps its fixtures too, and with them its
  // contacts.
  if (!shape.isStale && body == shape.body && frame == shape.frame) return;
  Detach(shape);
  if (body != shape.standIn.get()) DropStandIn(shape);
  shape.frame = frame;
  Attach(shape, *body);
}

void Simulation::Attach(Shape& shape, Body& body) {
  const Collider2D& collider = *shape.party.collider;
  shape.outline = Outline(collider, shape.frame);
  shape.body = &body;
  shape.party.bodyObject = body.object;
  shape.isStale = false;
  shape.hasMoved = true;
  body.shapes.push_back(&shape);
  if (shape.isZone) return;

  const PhysicsMaterial2D material =
      collider.SharedMaterial() ? *collider.SharedMaterial() : PhysicsMaterial2D();
  b2FixtureDef definition;
  definition.friction = material.friction;
  definition.restitution = material.bounciness;
  // The fixture keeps this address, which holds because shapes_ owns each Shape through a pointer
  // and never moves it.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
  for (size_t i = 0; i < shape.outline.PartCount(); ++i) {
    definition.shape = &shape.outline.Part(i);
    shape.fixtures.push_back(body.simulated->CreateFixture(&definition));
  }
  body.simulated->SetAwake(true);
  body.massIsStale = true;
}

void Simulation::Detach(Shape& shape) {
  shape.isStale = true;
  Body* body = std::exchange(shape.body, nullptr);
  if (!body) return;
  std::erase(body->shapes, &shape);
  if (shape.fixtures.empty()) return;

  WakeWithNeighbours(*body->simulated);
  // Destroying a fixture shifts the centre of mass, and Box2D adjusts the velocity of a turning
  // body to match, so the old one is put back.
  const b2Vec2 velocity = body->simulated->GetLinearVelocity();
  for (b2Fixture* fixture : shape.fixtures) body->simulated->DestroyFixture(fixture);
  body->simulated->SetLinearVelocity(velocity);
  shape.fixtures.clear();
  body->massIsStale = true;
}

void Simulation::DropStandIn(Shape& shape) {
  if (shape.standIn && shape.standIn->simulated) world_->DestroyBody(shape.standIn->simulated);
  shape.standIn.reset();
}

void Simulation::KeepOriginNear() {
  std::optional<b2Vec2> nearest;
  for (const auto& body : bodies_) {
    if (!body->wasAwake || body->simulated->GetType() != b2_dynamicBody) continue;
    const b2Vec2 position = body->simulated->GetPosition();
    // One awake dynamic body within a stride is enough to leave the origin alone.
    if (position.LengthSquared() < kOriginStride * kOriginStride) return;
    if (!nearest || position.LengthSquared() < nearest->LengthSquared()) nearest = position;
  }
  if (!nearest) return;

  // A nearest body at x = 300 gives 300 / 128 = 2.34, rounded to 2, so the shift is 256 and the
  // body ends up at 44. At 128 or more away, one coordinate is at least 90, which rounds to a full
  // stride, so the shift is never zero.
  const b2Vec2 shift = ToBox(glm::round(FromBox(*nearest) / kOriginStride) * kOriginStride);
  world_->ShiftOrigin(shift);
  origin_ += shift;
}

void Simulation::WriteBack(Body& body) {
  const b2Body& simulated = *body.simulated;
  const b2Vec2 position = simulated.GetPosition() + origin_;
  const bool moved = position != body.pose.p;
  const bool turned = simulated.GetAngle() != body.angle;
  if (!moved && !turned) return;

  body.pose = {position, simulated.GetTransform().q};
  body.angle = simulated.GetAngle();
  if (moved) body.object->SetPosition({position.x, position.y, body.agreedPlacement[3].z});
  if (turned) body.object->SetRotation(glm::angleAxis(body.angle, kForward));
  // Recorded after the writes, or the next Follow would take them for a move by the scene. The
  // shapes' versions below are renewed for the same reason, to spare them a Refit.
  Agree(body);
  for (Shape* shape : body.shapes) {
    shape->hasMoved = true;
    shape->seenVersion = shape->object->PlacementVersion();
  }
}

}  // namespace zorva::physics2d
