#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics3d/actor.h"

namespace zorva::physics3d {

using Actors = std::vector<std::unique_ptr<Actor>>;

/// Finds the colliders that touch or overlap in each step, and tells their objects what has changed. Every
/// pair is tried, which suits the few dozen bodies that a scene in space has.
class Encounters {
 public:
  enum class Kind { Contact, Zone };

  void Find(Kind kind, const Actors& actors, btCollisionWorld& world);
  /// Compares what has been found since the last call with what was found before it.
  void Report();

 private:
  /// As the first collider sees it.
  struct Encounter {
    Kind kind;
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 relativeVelocity;
    Vec3 point;
    Vec3 normal;
  };
  enum Stage { kBegun, kKept, kEnded };
  using BySerials = std::map<std::pair<uint64_t, uint64_t>, Encounter>;

  void FindBetween(Kind kind, const Actor& a, const Actor& b, btCollisionWorld& world);
  static void Tell(const Encounter& encounter, Stage stage);

  BySerials found_;
  BySerials reported_;
};

}  // namespace zorva::physics3d
