#pragma once

#include <utility>
#include <vector>

#include "platform/physics2d/reports.h"

namespace zorva::physics2d {

/// Keeps track of what is inside the trigger colliders. Box2D's sensors would not do: one that stands still
/// is blind to frozen bodies.
class Zones {
 public:
  void Add(Shape& shape);
  /// The shape leaves the zones that it was in, and as a zone lets go of those of `all` that it held.
  void Remove(Shape& shape, const Shapes& all);

  /// Of what has been removed since the last step.
  void ReportDepartures(Reports& reports);
  /// Looks again wherever something has moved.
  void Report(Reports& reports, const Shapes& all);

 private:
  static void Examine(Reports& reports, Shape& zone, Shape& shape);

  std::vector<Shape*> zones_;
  std::vector<std::pair<Party, Party>> departures_;
};

}  // namespace zorva::physics2d
