/*
 * Reads the server's settings text into a RemoteSettings. Line breaks are removed, "#" splits the
 * text into pieces, and ReadEntry takes those that have a key and a value. Unknown keys still
 * count towards hasIntegerValue.
 */
#include "services/remote_settings.h"

#include <algorithm>

#include "platform/text_util.h"

namespace zorva {
namespace {

// "Watch_now<br>Win" becomes "Watch now", a line break and "Win".
std::string DecodeMessage(std::string_view value) {
  constexpr std::string_view kLineBreak = "<br>";
  std::string message(value);
  std::ranges::replace(message, '_', ' ');
  for (size_t at = 0; (at = message.find(kLineBreak, at)) != message.npos;) {
    message[at] = '\n';
    message.erase(at + 1, kLineBreak.size() - 1);
  }
  return message;
}

void ReadEntry(std::string_view key, std::string_view value, RemoteSettings& settings) {
  const std::optional<int> number = ParseInt(value);
  if (!number) {
    if (key == "unlimited_reward_message") settings.unlimitedRewardMessage = DecodeMessage(value);
    return;
  }
  settings.hasIntegerValue = true;
  // A 2 leaves fetchScores empty, whereas for the next key any integer but 1 means false.
  if (key == "fetch_scores" && (number == 0 || number == 1)) settings.fetchScores = number == 1;
  if (key == "allow_interstitial_for_reward") settings.allowInterstitialForReward = number == 1;
}

}  // namespace

RemoteSettings ParseRemoteSettings(std::string_view text) {
  std::string oneLine(text);
  std::erase_if(oneLine, [](char c) { return c == '\r' || c == '\n'; });

  RemoteSettings settings;
  for (const std::string_view piece : Split(oneLine, '#')) {
    ++settings.pieceCount;
    const auto parts = Split(piece, ':');
    // A value containing ":" makes more than two parts, so the whole entry is skipped, though
    // pieceCount includes it.
    if (parts.size() == 2) ReadEntry(Trim(parts[0]), parts[1], settings);
  }
  return settings;
}

}  // namespace zorva
