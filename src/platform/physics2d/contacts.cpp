/*
 * Gathers Box2D's contact callbacks by pair of colliders. BeginContact and EndContact keep the
 * list of touching contacts up to date, and Report later goes through the pairs, tells what is
 * new, kept or over, and drops those that no longer touch. The map is ordered by the shapes'
 * serials, so the order of reports does not depend on memory addresses.
 */
#include "platform/physics2d/contacts.h"

namespace zorva::physics2d {
namespace {

const Shape& ShapeOf(b2Fixture& fixture) {
  return *reinterpret_cast<const Shape*>(fixture.GetUserData().pointer);
}

/// The two shapes of a contact, the older first.
std::pair<const Shape&, const Shape&> ShapesOf(b2Contact& contact) {
  const Shape& a = ShapeOf(*contact.GetFixtureA());
  const Shape& b = ShapeOf(*contact.GetFixtureB());
  if (a.serial < b.serial) return {a, b};
  return {b, a};
}

/// As the older shape sees it, in Box2D's coordinates.
Meeting MeetingOf(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const b2Vec2 point = manifold.points[0];
  const b2Vec2 velocity = contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                          contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
  // The velocity is B's as seen from A, and Box2D's normal points from A to B. If A is the older,
  // the velocity stands and the normal is turned to point at A; if B is, it is the other way
  // round.
  const float sign = ShapeOf(*contact.GetFixtureA()).serial < ShapeOf(*contact.GetFixtureB()).serial ? 1 : -1;
  return {sign * FromBox(velocity), FromBox(point), -sign * FromBox(manifold.normal)};
}

bool IsAwake(const b2Contact& contact) {
  return contact.GetFixtureA()->GetBody()->IsAwake() || contact.GetFixtureB()->GetBody()->IsAwake();
}

}  // namespace

void Contacts::BeginContact(b2Contact* contact) {
  const auto [first, second] = ShapesOf(*contact);
  // A pair that already has an entry, through another part or a touch not yet reported as over,
  // gets no second impact.
  const auto [entry, isNew] = pairs_.try_emplace({first.serial, second.serial}, first.party, second.party);
  Pair& pair = entry->second;
  pair.touching.push_back(contact);
  // Measured now, because by the time of Report the solver has changed the velocities.
  if (isNew) pair.impact = MeetingOf(*contact);
}

void Contacts::EndContact(b2Contact* contact) {
  const auto [first, second] = ShapesOf(*contact);
  // The entry still exists, since Report erases only pairs without touching contacts.
  std::erase(pairs_.at({first.serial, second.serial}).touching, contact);
}

void Contacts::Report(Reports& reports, Vec2 origin) {
  const auto report = [&](Reports::Kind kind, Pair& pair, Meeting meeting) {
    meeting.point += origin;
    pair.latest = meeting;
    reports.Add(kind, pair.first, pair.second, meeting);
  };

  for (auto entry = pairs_.begin(); entry != pairs_.end();) {
    Pair& pair = entry->second;
    if (pair.impact) {
      report(Reports::Kind::Contact, pair, *pair.impact);
      pair.impact.reset();
    } else if (!pair.touching.empty() && IsAwake(*pair.touching.front())) {
      report(Reports::Kind::ContactKept, pair, MeetingOf(*pair.touching.front()));
    }

    // Not an else branch: a touch that began and ended between two reports gives both Contact and
    // ContactEnded here.
    if (pair.touching.empty()) {
      reports.Add(Reports::Kind::ContactEnded, pair.first, pair.second, pair.latest);
      entry = pairs_.erase(entry);
    } else {
      ++entry;
    }
  }
}

}  // namespace zorva::physics2d
