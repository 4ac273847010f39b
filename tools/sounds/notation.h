#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva::synth {

struct Note {
  double hertz;
  /// Both in steps, which in a tune are eighth notes.
  int start;
  int length;
};

std::vector<std::string> Words(std::string_view text);

/// Of a name such as "A4". Everything is in C major, so there are no sharps or flats.
double Pitch(std::string_view name);

/// Reads a line such as "E5:2 G5 r:3 | C6:6 |": a note or a rest "r", and its steps when more than one.
/// A bar line anywhere but after a whole bar throws.
std::vector<Note> ReadNotes(std::string_view line, int stepsPerBar = 1);

}  // namespace zorva::synth
