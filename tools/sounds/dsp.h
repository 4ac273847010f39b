#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zorva::synth {

using std::size_t;

inline constexpr int kSampleRate = 44100;

/// One channel of sound.
using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

inline size_t Samples(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }
inline double TimeOf(size_t sample) { return double(sample) / kSampleRate; }

/// Adds `sound` from `seconds` on; `mix` grows as needed.
void Add(Signal& mix, const Signal& sound, double seconds = 0, double gain = 1);
Signal Scaled(Signal sound, double gain);
/// Eases the start in and the end out, each over so many seconds.
Signal Faded(Signal sound, double in, double out);

/// A sine that dies away to a third every `decay` seconds.
Signal Ring(double hertz, double decay, double seconds);
/// The same with a pitch that moves from one frequency to another, most of the way within `glide` seconds.
Signal Sweep(double fromHertz, double toHertz, double glide, double decay);
/// Noise in a band that moves from one frequency to another. The same arguments give the same noise.
Signal Air(double fromHertz, double toHertz, double seconds);
/// Makes a sound die away to a third every `decay` seconds.
Signal Damped(Signal sound, double decay);

/// What a room adds to the sound, whose echo takes `seconds` to die.
Stereo Reverb(const Signal& dry, double seconds);

/// The level of the loudest stretch of that length, discounting the bass as the ear does.
double Loudness(const Signal& sound, double seconds);
double Peak(const Signal& sound);

}  // namespace zorva::synth
