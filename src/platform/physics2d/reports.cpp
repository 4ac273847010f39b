/*
 * Holds back what a step has to say about pairs of colliders and sends it out in the order it was
 * added. A report stores the meeting once, as the first side sees it, and delivery mirrors it for
 * the second. Zone callbacks get just the other collider, while contact callbacks get the whole
 * collision.
 */
#include "platform/physics2d/reports.h"

#include "platform/scene/callbacks.h"

namespace zorva::physics2d {
namespace {

void Send(SceneObject& object, Reports::Kind kind, const Collision2D& collision) {
  using enum Reports::Kind;
  switch (kind) {
    case Contact:
      return Callbacks::Send(object, Callbacks::kContact, collision);
    case ContactKept:
      return Callbacks::Send(object, Callbacks::kContactKept, collision);
    case ContactEnded:
      return Callbacks::Send(object, Callbacks::kContactEnded, collision);
    case ZoneEntered:
      return Callbacks::Send(object, Callbacks::kZoneEntered, collision.other);
    case ZoneKept:
      return Callbacks::Send(object, Callbacks::kZoneKept, collision.other);
    case ZoneExited:
      return Callbacks::Send(object, Callbacks::kZoneExited, collision.other);
  }
}

}  // namespace

void Reports::Add(Kind kind, const Party& first, const Party& second, const Meeting& meeting) {
  if (!first.collider || !second.collider) return;
  reports_.push_back({kind,
                      {first.collider.Get(), first.bodyObject.Get()},
                      {second.collider.Get(), second.bodyObject.Get()},
                      meeting});
}

void Reports::Deliver() {
  // The loop holds references into the list, so nothing may call Add while it runs. Zones a
  // callback removes wait in the departures of Zones instead.
  for (const auto& [kind, first, second, meeting] : reports_) {
    // An earlier callback may have switched one of the two off; then all that is left to say is that it left.
    const bool parting = kind == Kind::ContactEnded || kind == Kind::ZoneExited;
    if (!parting && !(first.collider->IsActiveAndEnabled() && second.collider->IsActiveAndEnabled()))
      continue;

    Tell(first, kind, {*second.collider, meeting.relativeVelocity, meeting.point, meeting.normal});
    // The second side sees the same point with both vectors turned round: a relative velocity of
    // (3, 0) becomes (-3, 0).
    Tell(second, kind, {*first.collider, -meeting.relativeVelocity, meeting.point, -meeting.normal});
  }
  reports_.clear();
}

void Reports::Tell(const Side& side, Kind kind, const Collision2D& collision) {
  SceneObject& object = side.collider->Object();
  Send(object, kind, collision);
  // Without the comparison, a collider on the body's own object would make that object hear
  // everything twice.
  if (side.bodyObject && side.bodyObject != &object) Send(*side.bodyObject, kind, collision);
}

}  // namespace zorva::physics2d
