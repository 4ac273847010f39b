/*
 * Reads music written as text. Words splits at any white space, line breaks included, and
 * ReadNotes walks the words with a running step, leaving the names to Pitch.
 */
#include "notation.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zorva::synth {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

double Pitch(std::string_view name) {
  // The place of a letter is its semitone above C, with spaces for the sharps. C5 is 3 above A4,
  // which gives 523.25 Hz.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t semitone = name.size() == 2 ? kOctave.find(name[0]) : kOctave.npos;
  if (semitone == kOctave.npos) throw std::runtime_error(fmt::format("\"{}\" is no note", name));
  const int fromA4 = int(semitone) - int(kOctave.find('A')) + 12 * (name[1] - '4');
  return 440 * std::exp2(fromA4 / 12.0);
}

std::vector<Note> ReadNotes(std::string_view line, int stepsPerBar) {
  std::vector<Note> notes;
  int step = 0;
  int bars = 0;
  for (const std::string& word : Words(line)) {
    if (word == "|") {
      // Checks the running total: with 8 steps a bar, the second line must stand at step 16.
      if (step != ++bars * stepsPerBar) throw std::runtime_error(fmt::format("bar {} doesn't add up", bars));
      continue;
    }
    const size_t colon = word.find(':');
    const int length = colon == word.npos ? 1 : std::stoi(word.substr(colon + 1));
    // A rest only moves the step on.
    if (word[0] != 'r') notes.push_back({Pitch(word.substr(0, colon)), step, length});
    step += length;
  }
  return notes;
}

}  // namespace zorva::synth
