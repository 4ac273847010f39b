#pragma once

#include "dsp.h"

namespace zorva::synth {

/// Plays one note, held for so many seconds. Struck instruments ring on however long it is held.
using Instrument = Signal (*)(double hertz, double held);

Signal Marimba(double hertz, double held);
/// A small, dry piece of wood.
Signal Woodblock(double hertz, double held);
Signal Bell(double hertz, double held);
Signal Kalimba(double hertz, double held);
Signal Harp(double hertz, double held);
/// A mellow electric piano.
Signal Keys(double hertz, double held);
Signal Flute(double hertz, double held);
/// A drop of water that lands on the note.
Signal Drop(double hertz, double held);
Signal Pad(double hertz, double held);
Signal Bass(double hertz, double held);
/// Has no pitch, but sounds a little different for each.
Signal Shaker(double hertz, double held);

}  // namespace zorva::synth
