/*
 * Turns a pitch and a holding time into the sound of one note. The struck instruments add up dying
 * sines in Struck and ignore the holding time. Keys and Flute compute a wave sample by sample
 * through Draw, Pad and Bass hold a sum of sines, and Drop and Shaker shape a sweep and a band of
 * noise. Each one ends in Faded, so that notes start and stop without a click, and none keeps any
 * state.
 */
#include "instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zorva::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// In seconds. Struck notes are computed for this long, however short their decay.
constexpr double kLongestRing = 4;
constexpr double kShortestFade = 0.01;

/// One of the sines that a body rings with. `decay` holds for a note of 440 Hz.
struct Partial {
  // Times the frequency of the note. Ratios that aren't whole, such as 2.32, make the sound less
  // like a string and more like a block or bar.
  double ratio;
  double gain;
  double decay;
};

Signal Partials(double hertz, double seconds, std::initializer_list<Partial> partials) {
  // Low notes ring longer.
  const double stretch = std::sqrt(440 / hertz);
  // The pitch must be above zero. At 110 Hz the stretch is 2, so a decay of 0.6 s becomes 1.2 s;
  // at 1760 Hz it is 0.5.
  Signal sound;
  for (const auto& [ratio, gain, decay] : partials) {
    Add(sound, Ring(hertz * ratio, decay * stretch, seconds), 0, gain);
  }
  return sound;
}

Signal Struck(double hertz, double attack, std::initializer_list<Partial> partials) {
  Signal sound = Partials(hertz, kLongestRing, partials);
  // Read before the call, since the move below could otherwise empty the sound before its size is
  // taken.
  const double release = TimeOf(sound.size()) / 4;
  return Faded(std::move(sound), attack, release);
}

template <class Wave>
Signal Draw(double seconds, Wave valueAt) {
  Signal sound(Samples(seconds));
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = float(valueAt(TimeOf(i)));
  return sound;
}

}  // namespace

Signal Marimba(double hertz, double) {
  return Struck(hertz, 0.002, {{1, 1, 0.24}, {3.99, 0.25, 0.05}, {9.9, 0.04, 0.015}});
}

Signal Woodblock(double hertz, double) {
  return Struck(hertz, 0.001, {{1, 1, 0.035}, {2.32, 0.35, 0.016}, {4.1, 0.12, 0.008}});
}

Signal Bell(double hertz, double) {
  return Struck(hertz, 0.002,
                {{1, 1, 0.6}, {2, 0.2, 0.35}, {3, 0.05, 0.2}, {4.02, 0.08, 0.1}, {6.8, 0.02, 0.03}});
}

Signal Kalimba(double hertz, double) {
  return Struck(hertz, 0.003, {{1, 1, 0.6}, {2, 0.1, 0.3}, {3, 0.03, 0.15}, {5.9, 0.1, 0.03}});
}

Signal Harp(double hertz, double) {
  return Struck(
      hertz, 0.004,
      {{1, 1, 0.5}, {2, 0.45, 0.33}, {3, 0.2, 0.2}, {4, 0.09, 0.14}, {5, 0.05, 0.09}, {7, 0.015, 0.05}});
}

Signal Keys(double hertz, double held) {
  constexpr double kRelease = 0.25;
  const auto wave = [=](double t) {
    const double phase = kTurn * hertz * t;
    // Falls from 1.2 towards 0.3, so the overtones are strongest at the strike and the tone then
    // mellows.
    const double brightness = 0.3 + 0.9 * std::exp(-t / 0.25);
    return std::sin(phase + brightness * std::sin(phase));
  };
  return Faded(Damped(Draw(held + kRelease, wave), 1.1), 0.006, kRelease);
}

Signal Flute(double hertz, double held) {
  constexpr double kRelease = 0.14;
  constexpr double kVibratoHertz = 4.8;
  const auto wave = [=](double t) {
    // A player lets the vibrato in only as the note goes on.
    const double vibrato = 0.004 * std::min(t / 0.6, 1.0) * std::sin(kTurn * kVibratoHertz * t);
    // Dividing by the vibrato's rate makes 0.004 the sway of the pitch itself: at 440 Hz it moves
    // by up to 1.76 Hz either way.
    const double phase = hertz * (kTurn * t + vibrato / kVibratoHertz);
    return std::sin(phase) + 0.14 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
  };
  // Only half the release lies past the held time, so the fade starts a little early and crosses
  // with the start of the next note.
  return Faded(Damped(Draw(held + kRelease / 2, wave), 2.2), 0.05, kRelease);
}

Signal Drop(double hertz, double) {
  // Slides up from about half the pitch: for A4, from 242 to 440 Hz.
  return Faded(Sweep(hertz * 0.55, hertz, 0.014, 0.045), 0.005, kShortestFade);
}

Signal Pad(double hertz, double held) {
  constexpr double kAttack = 0.45;
  constexpr double kRelease = 0.7;
  Signal sound;
  // Uneven, so that the three voices never cancel each other.
  for (const auto& [detune, gain] : {std::pair{1.0, 1.0}, {0.9972, 0.35}, {1.0037, 0.3}}) {
    // The slight detuning makes the voices drift in and out of step. The two weaker ones add up to
    // 0.65, less than the first.
    Add(sound,
        Partials(hertz * detune, held + kRelease / 2, {{1, 1, 12}, {2, 0.28, 8}, {3, 0.1, 6}, {4, 0.03, 4}}),
        0, gain);
  }
  return Faded(std::move(sound), kAttack, kRelease);
}

Signal Bass(double hertz, double held) {
  constexpr double kRelease = 0.12;
  // Small speakers carry the note by its overtones.
  return Faded(
      Partials(hertz, held + kRelease / 2, {{1, 1, 0.7}, {2, 0.5, 0.45}, {3, 0.2, 0.25}, {4, 0.07, 0.12}}),
      0.012, kRelease);
}

Signal Shaker(double hertz, double) {
  // The pitch shifts where the band starts, which also changes the noise, as the same arguments
  // would repeat it.
  return Faded(Damped(Air(5200 + hertz, 4600, 0.14), 0.025), 0.012, kShortestFade);
}

}  // namespace zorva::synth
