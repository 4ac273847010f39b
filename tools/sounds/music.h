#pragma once

#include <string_view>
#include <vector>

#include "instruments.h"

namespace zorva::synth {

/// One player of a tune.
struct Player {
  Instrument instrument;
  /// Against the others, in decibels.
  double level = 0;
  /// From -1 on the left to 1 on the right.
  double pan = 0;
  double reverb = 0.5;
};

/// A player who follows the chords.
struct Accompanist {
  Player player;
  /// A word for each bar, repeated as needed, with a sign for each eighth note: "b" the chord's bass note,
  /// "1" to "4" its upper notes, "c" all four of those, "-" to hold and "." to rest.
  std::string_view pattern;
};

/// A piece of music that repeats.
struct Tune {
  std::string_view name;
  double beatsPerMinute;
  int stepsPerBar = 8;
  /// How late the off-beats come, as a part of an eighth note.
  double swing = 0;
  /// One for each bar.
  std::string_view chords;
  std::string_view melody;
  Player lead;
  std::vector<Accompanist> band;
};

const std::vector<Tune>& Tunes();

/// One time through, with whatever still rings at the end laid over the beginning.
Stereo Perform(const Tune& tune);

}  // namespace zorva::synth
