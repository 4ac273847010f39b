/*
 * Turns a recording into text and back, and stretches it in time.
 */
#include "solver/recording.h"

#include <fmt/core.h>

#include "platform/text_util.h"

namespace zorva::solver {

std::optional<Recording> Recording::Parse(std::string_view text) {
  Recording recording;
  // One bad word spoils the whole text, so no run is read in part.
  for (const std::string_view word : Split(text, ' ')) {
    const auto parts = Split(word, ':');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> frame = ParseInt(parts[0]), piece = ParseInt(parts[1]);
    if (!frame || !piece) return std::nullopt;
    recording.taps.push_back({*frame, *piece});
  }
  return recording;
}

std::string Recording::Text() const {
  std::string text;
  for (const Tap& tap : taps) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", tap.frame, tap.piece);
  return text;
}

Recording Recording::Slowed(int frames) const {
  Recording slowed = *this;
  int delay = 0;
  // The delay adds up: with 10 frames, taps at 20, 50 and 90 move to 30, 70 and 120.
  for (Tap& tap : slowed.taps) tap.frame += delay += frames;
  return slowed;
}

}  // namespace zorva::solver
