#pragma once

#include <span>
#include <string>

#include "platform/random.h"

namespace zorva::fuzz {

/// Makes a few random changes to a text: to its bytes, its numbers, its words and its lines.
class Mutator {
 public:
  Mutator(uint64_t seed, std::span<const std::string> words) : random_(seed), words_(words) {}

  /// A mutant of one of `parents`, perhaps with a stretch of another in it.
  std::string Mutant(std::span<const std::string> parents);

 private:
  struct Stretch {
    size_t start, length;
  };

  void Mutate(std::string& text, const std::string& other);
  Stretch AnyStretch(const std::string& text);
  /// The first run of digits from a random place on.
  Stretch AnyNumber(const std::string& text);
  /// What lies between two separators around a random place.
  Stretch RunBetween(const std::string& text, std::string_view separators);
  std::string AnyWord();

  RandomGenerator random_;
  std::span<const std::string> words_;
};

}  // namespace zorva::fuzz
