#pragma once

#include <vector>

#include "platform/physics2d/records.h"

namespace zorva::physics2d {

/// Where and how two colliders meet, as the first of them sees it.
struct Meeting {
  Vec2 relativeVelocity{0};
  Vec2 point{0};
  Vec2 normal{0};
};

/// What one step has to tell the components. It waits until the step is over, when they may change anything.
class Reports {
 public:
  enum class Kind { Contact, ContactKept, ContactEnded, ZoneEntered, ZoneKept, ZoneExited };

  /// Does nothing when either collider has been destroyed.
  void Add(Kind kind, const Party& first, const Party& second, const Meeting& meeting = {});
  void Deliver();

 private:
  // Plain pointers will do: what a callback destroys keeps its memory until the frame ends.
  struct Side {
    Collider2D* collider;
    SceneObject* bodyObject;
  };

  struct Report {
    Kind kind;
    Side first;
    Side second;
    Meeting meeting;
  };

  static void Tell(const Side& side, Kind kind, const Collision2D& collision);

  std::vector<Report> reports_;
};

}  // namespace zorva::physics2d
