/*
 * Makes and shapes sounds as plain lists of samples. Ring, Sweep and Air generate them, Damped,
 * Faded and Scaled shape them, Add mixes one into another, and Reverb returns only the echoes, in
 * stereo. Loudness and Peak measure the result. Nothing is kept between calls: filters and delays
 * live inside one call, and Air seeds its noise from its two frequencies, so the same arguments
 * give the same sound.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <random>

namespace zorva::synth {
namespace {

using std::numbers::pi;

/// After this many decay times a sound is 60 dB down.
constexpr double kDecaysToSilence = 7;
constexpr double kHighestHertz = 14000;
constexpr double kBassHertz = 150;

double RadiansPerSample(double hertz) { return 2 * pi * hertz / kSampleRate; }
// Rises from 0 to 1 along half a cosine, through 0.5 at t = 0.5. A fade of length 0 gives infinity
// or 0/0, neither below 1, so it leaves the sound whole.
float Ease(double t) { return t < 1 ? float(0.5 - 0.5 * std::cos(pi * t)) : 1; }

// Moves a fixed share of the way to each input. It remembers its value, so each signal needs its
// own.
class LowPass {
 public:
  explicit LowPass(double hertz) : rate_(float(1 - std::exp(-RadiansPerSample(hertz)))) {}
  float operator()(float input) { return value_ += rate_ * (input - value_); }

 private:
  float rate_;
  float value_ = 0;
};

class Delay {
 public:
  explicit Delay(size_t samples) : line_(samples) {}
  float Oldest() const { return line_[at_]; }
  // Overwrites the oldest sample, so Oldest must be read first.
  void Push(float input) {
    line_[at_] = input;
    at_ = (at_ + 1) % line_.size();
  }

 private:
  Signal line_;
  size_t at_ = 0;
};

/// Smears each attack in time without colouring it, so that the echoes don't flutter.
void Diffuse(Signal& sound) {
  constexpr float kFeedback = 0.65f;
  for (const size_t length : {142, 107, 379, 277}) {
    Delay delay(length);
    for (float& sample : sound) {
      // An all-pass step: a lone 1 comes out as -0.65 at once, then as 0.5775 (1 - 0.65 * 0.65)
      // after length samples.
      const float fed = sample + kFeedback * delay.Oldest();
      sample = delay.Oldest() - kFeedback * fed;
      delay.Push(fed);
    }
  }
}

Signal WithoutBass(Signal sound) {
  LowPass bass(kBassHertz);
  for (float& sample : sound) sample -= bass(sample);
  return sound;
}

}  // namespace

void Add(Signal& mix, const Signal& sound, double seconds, double gain) {
  const size_t start = Samples(seconds);
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += float(sound[i] * gain);
}

Signal Scaled(Signal sound, double gain) {
  for (float& sample : sound) sample *= float(gain);
  return sound;
}

Signal Faded(Signal sound, double in, double out) {
  for (size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= Ease(TimeOf(i) / in) * Ease(TimeOf(sound.size() - 1 - i) / out);
  }
  return sound;
}

Signal Ring(double hertz, double decay, double seconds) {
  if (hertz > kHighestHertz) return {};
  Signal sound(Samples(std::min(seconds, kDecaysToSilence * decay)));
  // Each multiplication by this turns the phase and shrinks it, which gives a damped sine without
  // a sin or exp for each sample.
  const auto turn = std::polar(std::exp(-TimeOf(1) / decay), RadiansPerSample(hertz));
  std::complex<double> phase = 1;
  for (float& sample : sound) sample = float((phase *= turn).imag());
  return sound;
}

Signal Sweep(double fromHertz, double toHertz, double glide, double decay) {
  Signal sound(Samples(kDecaysToSilence * decay));
  double phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    sound[i] = float(std::sin(phase));
    // Adding up the phase keeps the wave unbroken while the pitch slides. From 800 to 200 Hz it is
    // at about 421 after one glide.
    phase += RadiansPerSample(toHertz + (fromHertz - toHertz) * std::exp(-TimeOf(i) / glide));
  }
  return Damped(std::move(sound), decay);
}

Signal Air(double fromHertz, double toHertz, double seconds) {
  constexpr double kBandwidth = 0.6;
  Signal sound(Samples(seconds));
  std::minstd_rand random(unsigned(fromHertz + toHertz));
  double low = 0;
  double band = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const double noise = 2.0 * double(random()) / double(random.max()) - 1;
    // Slides by equal ratios: from 500 to 2000 Hz it passes 1000 halfway.
    const double hertz = fromHertz * std::pow(toHertz / fromHertz, TimeOf(i) / seconds);
    const double rate = 2 * std::sin(RadiansPerSample(hertz) / 2);
    low += rate * band;
    band += rate * (noise - low - kBandwidth * band);
    sound[i] = float(band);
  }
  return Scaled(sound, 1 / Peak(sound));
}

Signal Damped(Signal sound, double decay) {
  for (size_t i = 0; i < sound.size(); ++i) sound[i] *= float(std::exp(-TimeOf(i) / decay));
  return sound;
}

// Eight delay lines of unrelated lengths, each feeding all the others.
Stereo Reverb(const Signal& dry, double seconds) {
  // All are prime, so the echoes of two lines rarely coincide.
  constexpr std::array<size_t, 8> kLengths{1117, 1361, 1559, 1801, 2053, 2357, 2683, 3089};
  constexpr size_t kLines = kLengths.size();
  constexpr double kDampingHertz = 4500;

  Signal input = WithoutBass(dry);
  input.resize(dry.size() + Samples(seconds));
  Diffuse(input);

  std::vector<Delay> lines(kLengths.begin(), kLengths.end());
  std::vector<LowPass> damping(kLines, LowPass(kDampingHertz));
  std::array<float, kLines> loss;
  // A longer line loses more on each trip, so that all fade at one pace, by 60 dB in the given
  // time.
  for (size_t n = 0; n < kLines; ++n)
    loss[n] = float(std::exp(-kDecaysToSilence * TimeOf(kLengths[n]) / seconds));

  Stereo wet{Signal(input.size()), Signal(input.size())};
  for (size_t i = 0; i < input.size(); ++i) {
    std::array<float, kLines> echo;
    for (size_t n = 0; n < kLines; ++n) echo[n] = damping[n](lines[n].Oldest()) * loss[n];
    // Taking a quarter of the sum from each echo keeps their total energy, so only loss and
    // damping let the sound die.
    const float shared = std::accumulate(echo.begin(), echo.end(), 0.0f) * 2 / kLines;
    for (size_t n = 0; n < kLines; ++n) {
      lines[n].Push(input[i] + echo[(n + 1) % kLines] - shared);
      wet[n % 2][i] += (n % 4 < 2 ? echo[n] : -echo[n]) / 4;
    }
  }
  return wet;
}

double Loudness(const Signal& sound, double seconds) {
  const Signal heard = WithoutBass(sound);
  const size_t window = Samples(seconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    // A running sum over the last window. A sound shorter than the window counts as quieter: half
    // a window with a mean square of 0.25 gives about 0.35.
    energy += heard[i] * heard[i];
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / double(window));
}

double Peak(const Signal& sound) {
  double peak = 0;
  for (const double sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace zorva::synth
