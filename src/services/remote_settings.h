#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// What the server's settings text asks for. What it does not settle is left empty.
struct RemoteSettings {
  std::optional<bool> fetchScores;
  std::optional<bool> allowInterstitialForReward;
  std::optional<std::string> unlimitedRewardMessage;
  /// Some entry, under whatever key, has an integer value: the text is a real settings text.
  bool hasIntegerValue = false;
  int pieceCount = 0;
};

/// Reads entries of the form "key:value" between "#" signs, and skips whatever is none.
RemoteSettings ParseRemoteSettings(std::string_view text);

}  // namespace zorva
