/*
 * Draws numbers, indices and points from a single 64-bit state, so equal states give equal
 * sequences.
 */
#include "platform/random.h"

#include "platform/error.h"
#include "platform/per_run.h"

namespace zorva {

// SplitMix64.
uint64_t RandomGenerator::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float RandomGenerator::Value() { return float(Next() >> 40) * 0x1p-24f; }

int RandomGenerator::Range(int min, int end) {
  // An empty range draws nothing; 64 bits hold even the widest difference.
  return end <= min ? min : int(min + int64_t(Index(size_t(int64_t(end) - min))));
}

size_t RandomGenerator::Index(size_t count) {
  if (count == 0) throw EngineError("there is nothing to pick from");
  return Next() % count;
}

Vec3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points in the cube's corners are redrawn, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomGenerator& Random::Generator() { return RunState<RandomGenerator>(); }

}  // namespace zorva
