/*
 * Finds the colliders of different actors that touch or overlap, and tells their objects what
 * began, goes on or has ended. Find gathers pairs in found_, and calls for both kinds add up until
 * Report takes them. Report then compares them by serials with those of the time before.
 */
#include "platform/physics3d/encounters.h"

#include <array>

#include "platform/scene/callbacks.h"

namespace zorva::physics3d {
namespace {

/// The solver holds solids apart from about this distance on.
constexpr float kContactGap = 0.02f;

/// Where two shapes are closest or deepest in each other; the normal points to the first.
struct Closest : btCollisionWorld::ContactResultCallback {
  Closest(const btCollisionObject& firstObject, float gap) : first(&firstObject) {
    m_closestDistanceThreshold = gap;
  }

  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // The first result is held against the threshold and later ones against the best so far. After
    // 0.01 a result of -0.03 wins, as a negative distance is depth.
    if (contact.getDistance() > distance.value_or(m_closestDistanceThreshold)) return 0;
    distance = contact.getDistance();
    point = FromBullet(contact.getPositionWorldOnB());
    // Bullet's normal points from B to A, and either of the two may be the first object, so it is
    // flipped when A is not.
    normal = FromBullet(contact.m_normalWorldOnB) * (a->getCollisionObject() == first ? 1.0f : -1.0f);
    return 0;
  }

  const btCollisionObject* first;
  std::optional<float> distance;
  Vec3 point{0};
  Vec3 normal{0};
};

bool AreNear(const Actor::Part& a, const Actor::Part& b) {
  // Widening one of the two boxes is enough to catch pairs that are a gap apart.
  const btVector3 gap = ToBullet(Vec3(kContactGap));
  return TestAabbAgainstAabb2(a.low - gap, a.high + gap, b.low, b.high);
}

bool IsOn(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

}  // namespace

void Encounters::Find(Kind kind, const Actors& actors, btCollisionWorld& world) {
  // Any body will do for a zone, but a contact needs a dynamic one, so a kinematic body makes none
  // with a still collider.
  const auto takesPart = kind == Kind::Zone ? &Actor::HasBody : &Actor::IsDynamic;
  for (size_t i = 0; i < actors.size(); ++i) {
    // Starting after i visits each pair once and never sets an actor against itself.
    for (size_t j = i + 1; j < actors.size(); ++j) {
      if (std::invoke(takesPart, actors[i]) || std::invoke(takesPart, actors[j])) {
        FindBetween(kind, *actors[i], *actors[j], world);
      }
    }
  }
}

void Encounters::FindBetween(Kind kind, const Actor& a, const Actor& b, btCollisionWorld& world) {
  for (const Actor::Part& first : a.Parts()) {
    for (const Actor::Part& second : b.Parts()) {
      const bool isZone = first.member.collider->isTrigger || second.member.collider->isTrigger;
      if (isZone != (kind == Kind::Zone) || !AreNear(first, second)) continue;

      // A zone has to be truly reached, while solids count as touching from the gap on.
      Closest closest(*first.probe, isZone ? 0 : kContactGap);
      world.contactPairTest(first.probe.get(), second.probe.get(), closest);
      if (!closest.distance) continue;
      const Vec3 velocity = b.VelocityAt(closest.point) - a.VelocityAt(closest.point);
      // Sorting the serials gives a pair the same key whichever actor comes first. The encounter
      // itself keeps the order found, which the signs of velocity and normal depend on.
      found_.try_emplace(std::minmax(first.member.serial, second.member.serial), kind, first.member.collider,
                         second.member.collider, velocity, closest.point, closest.normal);
    }
  }
}

void Encounters::Report() {
  // Moves found_ into reported_, the old reported_ into before, and leaves found_ empty for the
  // next step.
  const BySerials before = std::exchange(reported_, std::exchange(found_, {}));
  for (const auto& [serials, encounter] : before) {
    if (!reported_.contains(serials)) Tell(encounter, kEnded);
  }
  for (const auto& [serials, encounter] : reported_)
    Tell(encounter, before.contains(serials) ? kKept : kBegun);
}

void Encounters::Tell(const Encounter& encounter, Stage stage) {
  // Both arrays are indexed by Stage, so their entries must stand in its order.
  static constexpr std::array kZoneCallbacks{Callbacks::kZoneEntered3D, Callbacks::kZoneKept3D,
                                             Callbacks::kZoneExited3D};
  static constexpr std::array kContactCallbacks{Callbacks::kContact3D, Callbacks::kContactKept3D,
                                                Callbacks::kContactEnded3D};
  // Looked at anew for each encounter, since an earlier callback may have destroyed or switched
  // off either collider.
  if (!IsOn(encounter.first) || !IsOn(encounter.second)) return;

  const auto tell = [&](Collider& told, Collider& other, float sign) {
    if (encounter.kind == Kind::Zone) return Callbacks::Send(told.Object(), kZoneCallbacks[stage], other);
    const Collision collision{other, sign * encounter.relativeVelocity, encounter.point,
                              sign * encounter.normal};
    Callbacks::Send(told.Object(), kContactCallbacks[stage], collision);
  };
  Collider& first = *encounter.first;
  Collider& second = *encounter.second;
  tell(first, second, 1);
  // The sign turns velocity and normal round, so that the second object gets them from its own
  // side.
  tell(second, first, -1);
}

}  // namespace zorva::physics3d
