/*
 * Builds short sounds by laying notes, sweeps and bands of noise over one another, then brings
 * each mix to a set length and loudness. Phrase turns a line of notes into sound, Layers mixes
 * such parts, and Finished adds the room, trims, fades and scales by the Finish it is given. The
 * Add functions for the groups write into one shared map, whose keys become file names. Their
 * order doesn't matter, since no two write the same key. The bright and soft sets get their knocks
 * and ticks from the same function, with different instruments.
 */
#include "effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "notation.h"

// Effects keep to the five notes C D E G A, which sit well over any chord of the music.

namespace zorva::synth {
namespace {

using Effects = std::map<std::string, Signal>;

/// How a family of effects is finished.
struct Finish {
  // What Loudness gives for the finished sound, measured over kEarSeconds.
  double loudness;
  // The gain of the echo against the dry sound, not its length, which is kRoomSeconds for all.
  double reverb;
  /// The longest it may last, in seconds.
  double limit;
};

constexpr Finish kInterface{.loudness = 0.085, .reverb = 0.1, .limit = 0.45};
constexpr Finish kKnock{.loudness = 0.13, .reverb = 0.06, .limit = 0.18};
constexpr Finish kAction{.loudness = 0.15, .reverb = 0.18, .limit = 0.8};
constexpr Finish kJingle{.loudness = 0.19, .reverb = 0.4, .limit = 1.9};
/// The player piece drops a row at about a tenth of the full volume, so its sound is made loud.
constexpr Finish kLanding{.loudness = 0.36, .reverb = 0.06, .limit = 0.3};

constexpr double kRoomSeconds = 0.9;
// A short stretch, so a long sound is judged by its loudest tenth of a second and its quiet tail
// doesn't count.
constexpr double kEarSeconds = 0.1;
// As a part of the peak, about 54 dB below it.
constexpr double kSilence = 0.002;

// The sound must hold something other than silence, since the trimming reads its last sample and
// the scaling divides by its loudness. Effects have one channel, so only the first side of the
// reverb is used.
Signal Finished(Signal sound, const Finish& finish) {
  Add(sound, Reverb(sound, kRoomSeconds)[0], 0, finish.reverb);
  // Taken once the echo is in, so that the tail is kept for as long as the echo can be heard.
  const double floor = kSilence * Peak(sound);
  while (std::abs(sound.back()) < floor || sound.size() > Samples(finish.limit)) sound.pop_back();
  // The limit may cut through a ringing note, and the long fade hides that: 0.3 s of sound fades
  // over its last 0.1 s.
  sound = Faded(sound, 0.001, TimeOf(sound.size()) / 3);
  // Comes last, because the echo, the cut and the fade all change the loudness.
  return Scaled(sound, finish.loudness / Loudness(sound, kEarSeconds));
}

/// A line of notes at `step` seconds a step.
Signal Phrase(Instrument instrument, std::string_view line, double step = 0.08) {
  // Notes overlap where an instrument rings past its step. In "G4 D5" at 0.06, D5 enters at 0.06 s
  // while G4 may still sound.
  Signal sound;
  for (const Note& note : ReadNotes(line))
    Add(sound, instrument(note.hertz, note.length * step), note.start * step);
  return sound;
}

// Written as a bare list in the order sound, gain, delay, so a delayed layer has to spell out its
// gain, even when it is 1.
struct Layer {
  Signal sound;
  double gain = 1;
  double delay = 0;
};

Signal Layers(std::initializer_list<Layer> layers) {
  Signal mix;
  // Add takes the time before the gain, the other way round from Layer.
  for (const Layer& layer : layers) Add(mix, layer.sound, layer.delay, layer.gain);
  return mix;
}

Signal Puff(double fromHertz, double toHertz, double decay) {
  // After seven decays less than a thousandth of the level is left, so the noise can end there
  // unheard.
  return Damped(Air(fromHertz, toHertz, 7 * decay), decay);
}

Signal Whoosh(double fromHertz, double toHertz, double seconds) {
  // The two fades fill the whole length, with no level part between: 0.32 s swells for 0.128 s and
  // sinks for 0.192 s.
  return Faded(Air(fromHertz, toHertz, seconds), seconds * 0.4, seconds * 0.6);
}

/// Two wooden blocks meeting. A harder knock is lower, with more of an edge.
Signal WoodKnock(double hertz, double hardness) {
  // Hardness runs from 0 to 1. At 0 the low sweep is silent and the puff has a gain of 0.15; at 1
  // they have 0.5 and 0.45.
  return Layers({{Woodblock(hertz, 0)},
                 {Sweep(hertz * 0.6, hertz * 0.45, 0.01, 0.025), 0.5 * hardness},
                 {Puff(2200, 1200, 0.004), 0.15 + 0.3 * hardness}});
}

/// The same through felt.
Signal FeltKnock(double hertz, double hardness) {
  // The 5 ms fade in takes the edge off the blow, and hardness only lengthens the decay, from
  // 0.028 to 0.04 s.
  return Faded(
      Layers({{Sweep(hertz, hertz * 0.62, 0.018, 0.028 + 0.012 * hardness)}, {Puff(600, 300, 0.01), 0.2}}),
      0.005, 0.01);
}

void AddInterface(Effects& out) {
  out["click"] = Finished(Layers({{Phrase(Woodblock, "G5")}, {Phrase(Drop, "G4"), 0.35}}), kInterface);
  out["focus_move"] = Finished(Phrase(Woodblock, "A4"), kInterface);
  out["popup"] = Finished(Phrase(Drop, "G4 D5", 0.06), kInterface);
  out["slide"] = Finished(Whoosh(350, 1500, 0.32), kInterface);
  out["score"] = Finished(Phrase(Kalimba, "G5 C6", 0.06), kInterface);
  // The bell enters at 0.33 s, just as the six harp steps of 0.055 s are over.
  out["reward"] = Finished(
      Layers({{Phrase(Harp, "C4 G4 C5 D5 E5 G5", 0.055), 0.6}, {Phrase(Bell, "C6:2 G5 C6", 0.09), 1, 0.33}}),
      kJingle);
  out["newly_unlocked"] = Finished(
      Layers({{Phrase(Woodblock, "C5 G5", 0.06)}, {Phrase(Bell, "G5 D6 E6", 0.07), 0.7, 0.14}}), kAction);
}

void AddSamples(Effects& out) {
  out["ding"] = Finished(Layers({{Phrase(Bell, "C6")}, {Phrase(Bell, "G5"), 0.4}}), kJingle);
  int star = 0;
  // Each line starts on the note that the one before ended on, so the three stars climb as one
  // tune.
  for (const auto* line : {"G4 C5", "C5 E5", "E5 G5 C6"}) {
    out[fmt::format("star_{}", ++star)] = Finished(Phrase(Bell, line, 0.05), kJingle);
  }
  out["shot"] = Finished(Layers({{Sweep(1700, 260, 0.045, 0.05)}, {Puff(3000, 900, 0.01), 0.3}}), kAction);
  out["explosion"] = Finished(Layers({{Puff(900, 70, 0.16)}, {Sweep(190, 60, 0.07, 0.13), 0.45}}), kAction);
  out["splash"] = Finished(
      Layers({{Faded(Puff(900, 3200, 0.09), 0.015, 0.1)}, {Phrase(Drop, "G3 r D5 A4 r G5", 0.055), 0.45}}),
      kAction);
}

void AddKnocksAndTicks(Effects& out, std::string_view set, Signal (*knock)(double, double), Instrument tick,
                       double tickOctave) {
  // From the softest to the hardest: hardness goes 0, 1/3, 2/3, 1 as the pitch falls. The division
  // needs at least two notes here.
  const std::vector<Note> knocks = ReadNotes("A4 G4 E4 C4");
  for (size_t i = 0; i < knocks.size(); ++i) {
    const double hardness = double(i) / double(knocks.size() - 1);
    out[fmt::format("{}/impact_{}", set, i + 1)] = Finished(knock(knocks[i].hertz, hardness), kKnock);
  }
  // The first tick is for the least left to count.
  for (const Note& note : ReadNotes("E6 D6 C6 A5 G5 E5 D5 C5")) {
    // The start serves as the index, which works because each note lasts one step: E6 is tick_1
    // and C5 is tick_8. A rest or a longer note would leave a gap in the numbers.
    out[fmt::format("{}/tick_{}", set, note.start + 1)] =
        Finished(tick(note.hertz * tickOctave, 0), kInterface);
  }
}

/// Wood and bells.
void AddBrightSet(Effects& out) {
  AddKnocksAndTicks(out, "bright", WoodKnock, Woodblock, 1);
  out["bright/tap"] = Finished(Layers({{Damped(Phrase(Marimba, "C5"), 0.12)},
                                       {Damped(Phrase(Marimba, "G5"), 0.1), 0.55, 0.03},
                                       {Sweep(900, 260, 0.008, 0.02), 0.6},
                                       {Puff(3200, 1600, 0.012), 0.18}}),
                               kAction);
  out["bright/spawn"] = Finished(Phrase(Marimba, "G4 C5 E5", 0.07), kAction);
  out["bright/contact"] = Finished(Layers({{Phrase(Marimba, "G4")}, {Phrase(Drop, "G3"), 0.2}}), kLanding);
  out["bright/fall"] = Finished(Faded(Sweep(Pitch("A5"), Pitch("A3"), 0.35, 0.4), 0.03, 0.1), kAction);
  out["bright/win"] =
      Finished(Layers({{Phrase(Marimba, "C4 G4 C5 E5 G5", 0.05)}, {Phrase(Bell, "C6"), 0.9, 0.25}}), kJingle);
  // The layers meet on the last note: G5:2 puts C6 on step 5, at 0.55 s, where the marimba's G4
  // and the delayed E5 also fall.
  out["bright/game_won"] = Finished(Layers({{Phrase(Bell, "E5 G5 A5 G5:2 C6", 0.11)},
                                            {Phrase(Marimba, "C4:2 E4:3 G4", 0.11), 0.7},
                                            {Phrase(Bell, "E5"), 0.5, 0.55}}),
                                    kJingle);
  // The harp's 0.51 s is three steps of 0.17 s, so it lands with the final A4.
  out["bright/game_lost"] =
      Finished(Layers({{Phrase(Marimba, "E5 D5 C5 A4", 0.17)}, {Phrase(Harp, "A3"), 0.5, 0.51}}), kJingle);
  out["bright/end_of_count"] =
      Finished(Layers({{Phrase(Bell, "C6")}, {Phrase(Marimba, "C5"), 0.6}}), kAction);
  out["bright/new_best_score"] =
      Finished(Layers({{Phrase(Bell, "G5 C6 E6 D6 E6 G6", 0.075)}, {Phrase(Marimba, "C5:5 G5", 0.075), 0.7}}),
               kJingle);
  out["bright/new_best_time"] = Finished(
      Layers({{Phrase(Woodblock, "G5 D5", 0.1)}, {Phrase(Bell, "A5 C6 E6", 0.08), 0.8, 0.2}}), kJingle);
}

/// Water, felt and breath, an octave lower.
void AddSoftSet(Effects& out) {
  // The half lowers the ticks alone; the knocks start from the same notes as in the bright set.
  AddKnocksAndTicks(out, "soft", FeltKnock, Drop, 0.5);
  out["soft/tap"] = Finished(Phrase(Drop, "A4"), kAction);
  out["soft/spawn"] = Finished(Phrase(Drop, "C4 G4", 0.1), kAction);
  out["soft/contact"] = Finished(Layers({{Phrase(Keys, "D4")}, {Phrase(Drop, "A4"), 0.2}}), kLanding);
  out["soft/fall"] =
      Finished(Layers({{Phrase(Drop, "A4 G4 E4 D4 C4 A3", 0.085)}, {Whoosh(900, 250, 0.65), 0.35}}), kAction);
  // The flute stops when its note does, unlike the drops, so its six steps matter: it is held for
  // 0.42 s.
  out["soft/win"] =
      Finished(Layers({{Phrase(Drop, "C4 E4 G4", 0.07)}, {Phrase(Flute, "C5:6"), 0.7, 0.19}}), kJingle);
  out["soft/game_won"] = Finished(
      Layers({{Phrase(Flute, "E4 G4 A4 C5:4", 0.15)}, {Phrase(Keys, "C4:3 E4:4", 0.15), 0.5}}), kJingle);
  // The rest of two steps brings the keys in with the flute's last note, at 0.44 s.
  out["soft/game_lost"] =
      Finished(Layers({{Phrase(Flute, "E4 D4 C4:3", 0.22)}, {Phrase(Keys, "r:2 A3:3", 0.22), 0.6}}), kJingle);
  out["soft/end_of_count"] = Finished(Layers({{Phrase(Drop, "G5")}, {Phrase(Keys, "C5:4"), 0.6}}), kAction);
  out["soft/new_best_score"] =
      Finished(Layers({{Phrase(Drop, "G4 C5 D5 E5")}, {Phrase(Flute, "G5:6"), 0.55, 0.3}}), kJingle);
  out["soft/new_best_time"] =
      Finished(Layers({{Phrase(Drop, "D5 A4", 0.11)}, {Phrase(Flute, "C5:2 E5:5"), 0.6, 0.22}}), kJingle);
}

}  // namespace

std::map<std::string, Signal> MakeEffects() {
  Effects effects;
  AddInterface(effects);
  AddSamples(effects);
  AddBrightSet(effects);
  AddSoftSet(effects);
  return effects;
}

}  // namespace zorva::synth
