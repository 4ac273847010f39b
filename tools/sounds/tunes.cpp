/*
 * Holds the music as text and hands it out through Tunes. Each tune gives one chord a bar, and its
 * melody has as many bars as there are chords, which set the length of the loop. A band entry
 * lists instrument, level, pan and reverb, then a pattern whose words are repeated over the bars.
 * The text is only viewed, never copied into the tune, which works because string literals last as
 * long as the program.
 */
#include "music.h"

// A level's music fades away within 25 seconds, so each tune opens on its theme with the whole band.

namespace zorva::synth {
namespace {

/// Bright and welcoming: a theme, a rising answer, and the theme again with ornaments.
Tune Title() {
  // 24 bars of 8 steps, 62.6 s in all. The run G4 A4 C5 D5 at the end leads back to the opening
  // E5. The shaker's digits pick notes of the chord, which only vary its noise.
  return {
      .name = "title",
      .beatsPerMinute = 92,
      .chords = R"(C G/B Am7 Fmaj7 C/E Dm7 Gsus G
                   Fmaj7 G Em7 Am7 Dm7 C/E F G
                   C G/B Am7 Fmaj7 Dm7 G C Gsus)",
      .melody = R"(E5:2 G5:2 C6:3 G5 | B5:2 G5:2 D5:4 | C5:2 E5:2 A5:3 G5 | E5:6 r:2 |
                   E5:2 G5:2 C6:2 G5:2 | A5:3 F5 D5:2 E5 F5 | G5:4 D5:2 C5:2 | D5:6 r:2 |
                   r:2 A4 C5 E5:2 A5:2 | G5:3 D5 B4:4 | r:2 G4 B4 D5:2 G5:2 | E5:3 C5 A4:4 |
                   D5:2 F5:2 A5:3 G5 | G5:2 E5:2 C6:4 | A5:2 G5 F5 C5:2 A5:2 | G5:6 r:2 |
                   E5:2 G5:2 C6:2 D6 C6 | B5:2 G5:2 D5:2 E5 D5 | C5:2 E5:2 A5:2 B5 C6 | A5:4 G5:2 E5:2 |
                   F5:2 A5:2 D5:3 C5 | B4:2 D5:2 G5:2 D5:2 | C5:8 | r:4 G4 A4 C5 D5 |)",
      .lead = {Bell, 0, 0.1, 0.6},
      .band = {{{Marimba, -4, -0.35, 0.4}, "1.32.342 1.32.3.2 1.32.342 1.234.32"},
               {{Pad, -9, 0.3, 0.8}, "c-------"},
               {{Bass, -5, 0, 0.05}, "b--b--b- b-----b-"},
               {{Shaker, -29, 0.5, 0.3}, "..1...2. ..1...23"}},
  };
}

/// A thumb piano over a rippling harp.
Tune Morning() {
  // 16 bars, 45.7 s in all. The harp's patterns need no holds, since it rings on regardless,
  // whereas the pad and the bass would stop short without them.
  return {
      .name = "morning",
      .beatsPerMinute = 84,
      .chords = R"(C Em7 Fmaj7 G Am7 Em7 Dm7 Gsus
                   Fmaj7 G Em7 Am7 Dm7 G C Gsus)",
      .melody = R"(G5:3 E5 D5 E5:3 | r:2 B4 D5 E5:2 G5:2 | A5:3 G5 E5 C5:3 | D5:6 r:2 |
                   E5:3 C5 B4 C5:3 | r:2 B4 D5 G5:2 E5:2 | F5:3 E5 D5:2 A4:2 | D5:6 r:2 |
                   A5:3 G5 A5 C6:3 | B5:2 G5:2 D5:4 | G5:3 E5 G5 B5:3 | A5:2 E5:2 C5:4 |
                   r D5 E5 F5 A5:2 F5:2 | G5:3 D5 B4:2 D5:2 | C5:6 r:2 | r:4 C5:2 D5:2 |)",
      .lead = {Kalimba, 0, 0.15, 0.6},
      .band = {{{Harp, -3, -0.3, 0.5}, "1234.3.. 1234.32. 1234.3.. 1.23432."},
               {{Pad, -11, 0.35, 0.8}, "c-------"},
               {{Bass, -6, 0, 0.05}, "b-----b- b-------"}},
  };
}

/// A slow waltz for flute.
Tune Drift() {
  // 24 bars of 6 steps, 49.1 s in all, so each pattern word has six signs. The bass takes the
  // first beat and the keys come in on the second, which makes the waltz. The harp gives a single
  // note in three bars and ripples through the fourth.
  return {
      .name = "drift",
      .beatsPerMinute = 88,
      .stepsPerBar = 6,
      .chords = R"(Fmaj7 C/E Dm7 C Fmaj7 Am7 Gsus G
                   Fmaj7 C/E Dm7 Am7 Dm7 G C C
                   Am7 Em7 F C/E Dm7 Am7 Gsus G)",
      .melody = R"(A4:2 C5:2 E5:2 | G5:4 E5:2 | F5:3 E5 D5:2 | E5:5 r |
                   A4:2 C5:2 E5:2 | A5:4 G5 E5 | D5:4 C5:2 | D5:4 r:2 |
                   A4 B4 C5:2 E5:2 | G5:4 C5:2 | F5:2 A5:2 F5:2 | E5:5 r |
                   D5:2 F5:2 A4:2 | B4:3 C5 D5:2 | C5:6 | r:6 |
                   E5:3 D5 C5:2 | B4:4 G4:2 | A4:2 C5:2 F5:2 | E5:4 G5:2 |
                   A5:3 G5 F5:2 | E5:4 C5:2 | D5:6 | B4:4 r:2 |)",
      .lead = {Flute, 0, -0.1, 0.55},
      .band = {{{Keys, -3, 0.3, 0.5}, "..c-c- ..c---"},
               {{Harp, -8, -0.45, 0.7}, "1..... 1..... 1..... 123432"},
               {{Bass, -5, 0, 0.05}, "b-----"}},
  };
}

/// A music box at night, in the relative minor.
Tune Lanterns() {
  // 16 bars, 56.5 s in all. The keys play single notes with holds, because they fade once a note
  // is over. The lead sends more to the hall than in the other tunes, and the pad stands louder
  // against its band.
  return {
      .name = "lanterns",
      .beatsPerMinute = 68,
      .chords = R"(Am7 Fmaj7 C G Am7 Dm7 Em7 Em7
                   Fmaj7 G Am7 C/E Dm7 Fmaj7 Gsus G)",
      .melody = R"(E5:2 A5:2 B5 C6:3 | A5:4 E5:4 | r:2 G5:2 E5 D5 C5:2 | D5:6 r:2 |
                   E5:2 A5:2 B5 C6:3 | D6:3 C6 A5:4 | G5:3 E5 B5:4 | r:4 G5:2 E5:2 |
                   A5:3 G5 E5:2 C5:2 | D5:2 G5:2 B5:4 | C6:3 B5 A5:2 E5:2 | G5:6 r:2 |
                   F5:2 A5:2 D6:2 C6:2 | A5:3 G5 E5:4 | D5:2 G5:2 C6:4 | B5:4 r:4 |)",
      .lead = {Bell, -1, -0.15, 0.9},
      .band = {{{Keys, -3, 0.3, 0.6}, "2-3-4-3- 1-234--- 2-3-4-3- 1-23-4-3"},
               {{Pad, -5, -0.25, 0.8}, "c-------"},
               {{Bass, -6, 0, 0.05}, "b-------"}},
  };
}

/// An easy stroll, with a lilt.
Tune Pebbles() {
  // 20 bars, 48 s in all. The swing delays the odd steps by 66 ms, so the chord on step 3 of the
  // first pattern comes late while those on the bar stay in place. In bar 16 the lead rests and
  // the band plays alone.
  return {
      .name = "pebbles",
      .beatsPerMinute = 100,
      .swing = 0.22,
      .chords = R"(Dm7 G Cmaj7 Am7 Dm7 G Cmaj7 Am7
                   Fmaj7 Em7 Dm7 C/E Fmaj7 Em7 Am7 Am7
                   Dm7 G C Am7)",
      .melody = R"(r A4 D5 F5:2 E5 D5:2 | B4 D5:2 G5:3 r:2 | r G4 B4 E5:2 D5 B4:2 | C5 A4:5 r:2 |
                   r A4 D5 F5:2 G5 A5:2 | G5 D5:2 B4:3 D5:2 | E5:3 G5:2 E5 D5:2 | E5:4 r:4 |
                   A5:2 G5 E5:2 C5:3 | G5:2 E5 D5:2 B4:3 | F5:2 E5 D5:2 A4 C5 D5 | E5:6 r:2 |
                   A5:2 G5 A5:2 C6:3 | B5:2 G5 E5:2 D5:3 | C5 D5 E5 G5:2 E5:3 | r:8 |
                   r A4 D5 F5:2 E5 D5:2 | B4 D5:2 G5:2 F5 D5:2 | C5:6 r:2 | r:4 E5 C5 A4:2 |)",
      .lead = {Marimba, -1, 0.2, 0.55},
      .band = {{{Keys, -1, -0.3, 0.5}, "c--c---- c---.c--"},
               {{Bass, -3, 0, 0.05}, "b--b--b- b---b--b"},
               {{Shaker, -27, 0.45, 0.3}, "..12..3. ..12..34"}},
  };
}

}  // namespace

const std::vector<Tune>& Tunes() {
  // Built on the first call and kept, so the reference stays good for the rest of the run.
  static const std::vector<Tune> tunes{Title(), Morning(), Drift(), Lanterns(), Pebbles()};
  return tunes;
}

}  // namespace zorva::synth
