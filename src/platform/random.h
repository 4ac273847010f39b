#pragma once

#include <cstdint>
#include <iterator>

#include "platform/geometry.h"

namespace zorva {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  /// In [0, 1).
  float Value();
  /// Between the two, in either order.
  float Range(float from, float to) { return from + (to - from) * Value(); }
  /// In [min, end); `min` when that is empty.
  int Range(int min, int end);
  /// An index into `count` items.
  size_t Index(size_t count);
  Vec3 InsideUnitSphere();

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The game's shared generator, seeded by the app. Main thread only.
class Random {
 public:
  static RandomGenerator& Generator();
  static void Seed(uint64_t seed) { Generator() = RandomGenerator(seed); }

  static float Value() { return Generator().Value(); }
  static float Range(float from, float to) { return Generator().Range(from, to); }
  static int Range(int min, int end) { return Generator().Range(min, end); }
  static Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }

  /// One of the items; an empty list is an `EngineError`.
  template <class List>
  static const auto& Pick(const List& items) {
    return items[Generator().Index(std::size(items))];
  }
};

}  // namespace zorva
