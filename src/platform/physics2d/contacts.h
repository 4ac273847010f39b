#pragma once

#include <box2d/box2d.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics2d/reports.h"

namespace zorva::physics2d {

/// Turns Box2D's contacts between convex parts into one contact for each pair of colliders. A contact that
/// Box2D drops and finds again between two reports, as it does when a body changes type, goes on unbroken.
class Contacts : public b2ContactListener {
 public:
  /// `origin` is where Box2D's own lies in the world.
  void Report(Reports& reports, Vec2 origin);

 private:
  using Key = std::pair<uint64_t, uint64_t>;

  struct Pair {
    Party first;
    Party second;
    std::vector<b2Contact*> touching;
    /// The first meeting, until it has been reported.
    std::optional<Meeting> impact;
    Meeting latest;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  std::map<Key, Pair> pairs_;
};

}  // namespace zorva::physics2d
