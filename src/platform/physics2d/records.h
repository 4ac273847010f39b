#pragma once

// What the simulation keeps for each body and collider that is switched on.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/physics2d/outline.h"

namespace zorva::physics2d {

/// Who is told about a collider's contacts and zones.
struct Party {
  Ref<Collider2D> collider;
  Ref<SceneObject> bodyObject;
};

/// What carries shapes: a rigid body, or the stand-in that holds a collider without one.
struct Body {
  SceneObject* object = nullptr;
  Rigidbody2D* component = nullptr;
  /// Made at the next step, and never for a zone's stand-in.
  b2Body* simulated = nullptr;
  std::vector<Shape*> shapes;

  // Where the body is in the world.
  b2Transform pose = At(Vec2(0));
  float angle = 0;

  // The object's placement when the two last agreed. Only a change from this moves the body, so what is lost
  // in writing a pose to the object never comes back.
  std::optional<uint32_t> agreedVersion;
  Mat4 agreedPlacement{0};

  bool massIsStale = true;
  bool wasAwake = false;
  bool frozenSinceStep = false;

  bool IsAwake() const { return simulated && simulated->IsAwake(); }
};

/// A collider, on the body that carries it.
struct Shape {
  Party party;
  /// Rises with each collider that is switched on; reports are ordered by it, never by address.
  uint64_t serial = 0;
  bool isZone = false;

  Body* body = nullptr;
  std::unique_ptr<Body> standIn;
  Mat4 frame{0};
  Outline outline;
  std::vector<b2Fixture*> fixtures;

  SceneObject* object = nullptr;
  uint32_t seenVersion = 0;
  bool isStale = true;

  /// The zones that it is in.
  std::vector<Shape*> zones;
  /// Since the zones were last looked at.
  bool hasMoved = true;
  bool entersAnew = false;
};

using Shapes = std::vector<std::unique_ptr<Shape>>;

}  // namespace zorva::physics2d
