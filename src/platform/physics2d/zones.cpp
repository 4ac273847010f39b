/*
 * Finds out after the solver has run which shapes are in which zones, and queues what has changed.
 * Each shape's own list of zones is the memory from one step to the next. Removals come between
 * steps, so their exits wait as copies of both parties.
 */
#include "platform/physics2d/zones.h"

namespace zorva::physics2d {
namespace {

bool CanHold(const Shape& zone, const Shape& shape) {
  // Of two zones the older holds the younger, so that the pair is reported once.
  if (shape.isZone && shape.serial <= zone.serial) return false;
  return zone.body != shape.body && (zone.body->component || shape.body->component);
}

}  // namespace

void Zones::Add(Shape& shape) {
  if (shape.isZone) zones_.push_back(&shape);
}

void Zones::Remove(Shape& shape, const Shapes& all) {
  for (const Shape* zone : shape.zones) departures_.emplace_back(zone->party, shape.party);
  if (std::erase(zones_, &shape) == 0) return;
  for (const auto& other : all) {
    if (std::erase(other->zones, &shape) > 0) departures_.emplace_back(shape.party, other->party);
  }
}

void Zones::ReportDepartures(Reports& reports) {
  for (const auto& [zone, other] : departures_) reports.Add(Reports::Kind::ZoneExited, zone, other);
  departures_.clear();
}

void Zones::Report(Reports& reports, const Shapes& all) {
  for (Shape* zone : zones_) {
    const bool zoneStirs = zone->hasMoved || zone->body->IsAwake();
    for (const auto& shape : all) {
      if (zoneStirs || shape->hasMoved || shape->body->IsAwake()) Examine(reports, *zone, *shape);
    }
  }
  // Cleared only after all the zones are done, since each of them reads the same flags.
  for (const auto& shape : all) shape->hasMoved = shape->entersAnew = false;
}

void Zones::Examine(Reports& reports, Shape& zone, Shape& shape) {
  const bool wasInside = std::ranges::find(shape.zones, &zone) != shape.zones.end();
  const bool isInside =
      zone.hasMoved || shape.hasMoved
          ? CanHold(zone, shape) && zone.outline.Overlaps(zone.body->pose, shape.outline, shape.body->pose)
          : wasInside;
  // A shape that jumped but is still inside gets an exit and then a fresh entry.
  const bool stays = wasInside && isInside && !shape.entersAnew;

  if (wasInside && !stays) {
    std::erase(shape.zones, &zone);
    reports.Add(Reports::Kind::ZoneExited, zone.party, shape.party);
  }
  if (isInside && !stays) {
    shape.zones.push_back(&zone);
    reports.Add(Reports::Kind::ZoneEntered, zone.party, shape.party);
  }
  if (stays && (zone.body->IsAwake() || shape.body->IsAwake())) {
    reports.Add(Reports::Kind::ZoneKept, zone.party, shape.party);
  }
}

}  // namespace zorva::physics2d
