// Synthesises the game's sound effects and music. `cmake --build --preset dev --target sounds` runs it.

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

#include "effects.h"
#include "music.h"

namespace zorva::synth {
namespace {

constexpr double kEffectQuality = 0.6;
constexpr double kMusicQuality = 0.4;
/// Leaves room for what the encoder adds.
constexpr double kHighestPeak = 0.92;
/// The encoder overflows its stack when it is handed much more at once.
constexpr size_t kFramesPerWrite = 4096;

// Needs at least one channel, and all of the same length, since the first one gives the number of
// frames. A sound that is too loud is refused before any folder or file is made.
void WriteOgg(const std::filesystem::path& path, std::span<const Signal> channels, double quality) {
  const size_t frames = channels[0].size();
  double peak = 0;
  for (const Signal& channel : channels) peak = std::max(peak, Peak(channel));
  if (peak > kHighestPeak) throw std::runtime_error(fmt::format("{} peaks at {:.2f}", path.string(), peak));

  // Names such as "bright/tap" hold a folder of their own, and opening a file doesn't create it.
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{.samplerate = kSampleRate,
               .channels = int(channels.size()),
               .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  // Closing also finishes the stream, and happens on a throw too.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  if (!file) throw std::runtime_error(fmt::format("can't write {}: {}", path.string(), sf_strerror(nullptr)));
  // Has to come before the first write, when the encoder is set up.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  for (size_t first = 0; first < frames; first += kFramesPerWrite) {
    Signal block;
    for (size_t i = first; i < std::min(frames, first + kFramesPerWrite); ++i) {
      // Interleaves the channels, left then right for each frame. The write counts single values,
      // so a full stereo block is 8192.
      for (const Signal& channel : channels) block.push_back(channel[i]);
    }
    if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
      throw std::runtime_error(fmt::format("can't write {}: {}", path.string(), sf_strerror(file.get())));
    }
  }
  fmt::print("{:6.2f} s  peak {:.2f}  {}\n", TimeOf(frames), peak, path.string());
}

// The first failure ends the run, and files written before it stay.
void WriteAll(const std::filesystem::path& assets) {
  for (const auto& [name, sound] : MakeEffects()) {
    WriteOgg(assets / "sounds" / (name + ".ogg"), {&sound, 1}, kEffectQuality);
  }
  for (const Tune& tune : Tunes()) {
    WriteOgg(assets / "music" / fmt::format("{}.ogg", tune.name), Perform(tune), kMusicQuality);
  }
}

}  // namespace
}  // namespace zorva::synth

int main(int argc, char** argv) {
  // A leading dash is taken for an option, so "--help" shows the usage instead of naming a folder.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "Usage: zorva-sounds ASSETS_FOLDER\n");
    return 2;
  }
  try {
    zorva::synth::WriteAll(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zorva-sounds: {}\n", error.what());
    return 1;
  }
}
