#pragma once

#include "platform/geometry.h"
#include "platform/random.h"

namespace zorva {

/// The values from `Min` to `Max`, both included.
struct Range {
  float Min = 0;
  float Max = 0;

  bool isWithinRange(float f) const { return Min <= f && f <= Max; }
  float Clamp(float f) const { return f < Min ? Min : std::min(f, Max); }
  float RandomInRange() const { return Random::Range(Min, Max); }
  int RandomInRangeInteger() const { return TruncateToInt(Random::Range(Min, Max + 1)); }
  float Lerp(float t) const { return LerpUnclamped(Min, Max, t); }

  /// How far through the range `v` lies, from 0 to 1.
  float Normalize(float v) const {
    if (v <= Min) return 0;
    return v < Max ? (v - Min) / (Max - Min) : 1;
  }
};

}  // namespace zorva
