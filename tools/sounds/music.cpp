/*
 * Renders a tune as a stereo loop. Perform reads the melody and turns the chords and patterns into
 * notes with Accompany, has Play sound them player by player, and mixes the results by level and
 * pan. The hall is added before the loop is folded, so that its echo wraps round as well. Scaling
 * and the choice of a quiet starting point work on the folded loop.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "notation.h"

namespace zorva::synth {
namespace {

// The mean loudness of the two channels in the finished loop.
constexpr double kLoudness = 0.12;
constexpr double kHallSeconds = 2.4;
constexpr double kHallGain = 0.65;
/// Between the notes of a chord, in seconds.
constexpr double kStrum = 0.009;
constexpr double kTimingSlack = 0.008;
// A note may be softer by up to this part, but never louder than its accent.
constexpr double kTouchSlack = 0.15;

/// The bass note and four upper notes. They lie close together, so that no voice has far to move.
const std::map<std::string, std::string_view> kVoicings{
    {"C", "C3 G3 C4 E4 G4"},     {"Cmaj7", "C3 G3 B3 E4 G4"}, {"C/E", "E3 G3 C4 E4 G4"},
    {"Dm7", "D3 A3 C4 F4 A4"},   {"Em7", "E3 G3 B3 D4 G4"},   {"F", "F2 A3 C4 F4 A4"},
    {"Fmaj7", "F2 A3 C4 E4 A4"}, {"G", "G2 G3 B3 D4 G4"},     {"Gsus", "G2 G3 C4 D4 G4"},
    {"G/B", "B2 G3 B3 D4 G4"},   {"Am7", "A2 G3 C4 E4 A4"},
};

std::vector<Note> Accompany(const Tune& tune, std::string_view pattern) {
  const std::vector<std::string> chords = Words(tune.chords);
  const std::vector<std::string> figures = Words(pattern);
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    // A chord that the table lacks throws here.
    const std::vector<Note> voicing = ReadNotes(kVoicings.at(chords[bar]));
    const std::string& figure = figures[bar % figures.size()];
    for (size_t step = 0; step < figure.size(); ++step) {
      // Counts the sign and the holds after it: in "c--c----" the first chord lasts 3 steps and
      // the second 5. A hold ends with its bar.
      const auto length = int(std::min(figure.find_first_not_of('-', step + 1), figure.size()) - step);
      for (size_t voice = 0; voice < voicing.size(); ++voice) {
        // The place in "b1234" is the voice's index, so "c" takes all but voice 0, and "-" and "."
        // match none.
        if (figure[step] != "b1234"[voice] && (figure[step] != 'c' || voice == 0)) continue;
        notes.push_back({voicing[voice].hertz, int(bar) * tune.stepsPerBar + int(step), length});
      }
    }
  }
  return notes;
}

double TimeOfStep(const Tune& tune, int step) {
  // An eighth note lasts 30 / beatsPerMinute seconds. At 100 beats and a swing of 0.22, step 1
  // comes at 0.366 s instead of 0.3, and step 2 at 0.6.
  return (step + step % 2 * tune.swing) * 30 / tune.beatsPerMinute;
}

/// Plays as a person would: leaning on the beats, and never twice quite the same.
Signal Play(const Tune& tune, Instrument instrument, const std::vector<Note>& notes) {
  // The fixed seed gives the same performance on every run.
  std::minstd_rand random(unsigned(notes.size()));
  const auto chance = [&] { return double(random()) / double(random.max()); };
  Signal sound;
  int struckTogether = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const auto& [hertz, step, length] = notes[i];
    // Counts on the notes of a chord standing next to each other in the list. The third of them
    // comes 18 ms late, before the random part.
    struckTogether = i > 0 && notes[i - 1].start == step ? struckTogether + 1 : 0;
    const double start = TimeOfStep(tune, step);
    const double late = struckTogether * kStrum + chance() * kTimingSlack;
    const double accent = step % tune.stepsPerBar == 0 ? 1 : step % 2 == 0 ? 0.88 : 0.76;
    const double touch = accent * (1 - chance() * kTouchSlack);
    Add(sound, instrument(hertz, TimeOfStep(tune, step + length) - start), start + late, touch);
  }
  return sound;
}

/// Wraps what lies beyond `length` round to the start.
Signal Folded(const Signal& sound, size_t length) {
  Signal loop(length);
  // In a loop of 8 s, what sounds at 9 s is added at 1 s.
  for (size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
  return loop;
}

/// Moves the loop's start back to a moment where both channels are near zero, so that it begins without a
/// click the first time too.
void StartAtRest(Stereo& loop) {
  constexpr double kReach = 0.06;
  const auto swing = [&](size_t i) { return std::abs(loop[0][i]) + std::abs(loop[1][i]); };
  // Looks through the last 60 ms, so the loop must be at least that long.
  size_t calmest = loop[0].size() - Samples(kReach);
  for (size_t i = calmest; i < loop[0].size(); ++i) {
    if (swing(i) < swing(calmest)) calmest = i;
  }
  // Both channels turn by the same amount, or the sides would drift apart.
  for (Signal& channel : loop) std::ranges::rotate(channel, channel.begin() + std::ptrdiff_t(calmest));
}

}  // namespace

Stereo Perform(const Tune& tune) {
  // The chords alone set the length of the loop; a melody that runs longer would wrap onto the
  // start.
  const double seconds = TimeOfStep(tune, int(Words(tune.chords).size()) * tune.stepsPerBar);
  Stereo mix;
  Signal toHall;
  const auto join = [&](const Player& player, const std::vector<Note>& notes) {
    const Signal sound = Play(tune, player.instrument, notes);
    // Evens out the players first, so that levels compare: -4 dB then gives a gain of 0.63
    // whatever the instrument.
    const double gain = std::pow(10, player.level / 20) / Loudness(sound, seconds);
    // Maps -1 to 1 onto a quarter turn. In the middle both sides get 0.71, which keeps the power
    // the same wherever a player sits.
    const double angle = (player.pan + 1) * std::numbers::pi / 4;
    Add(mix[0], sound, 0, gain * std::cos(angle));
    Add(mix[1], sound, 0, gain * std::sin(angle));
    Add(toHall, sound, 0, gain * player.reverb);
  };
  join(tune.lead, ReadNotes(tune.melody, tune.stepsPerBar));
  for (const auto& [player, pattern] : tune.band) join(player, Accompany(tune, pattern));

  const Stereo hall = Reverb(toHall, kHallSeconds);
  for (size_t side = 0; side < mix.size(); ++side) {
    Add(mix[side], hall[side], 0, kHallGain);
    mix[side] = Folded(mix[side], Samples(seconds));
  }
  const double loudness = (Loudness(mix[0], seconds) + Loudness(mix[1], seconds)) / 2;
  // One factor for both sides keeps the panning as it was.
  for (Signal& channel : mix) channel = Scaled(std::move(channel), kLoudness / loudness);
  StartAtRest(mix);
  return mix;
}

}  // namespace zorva::synth
