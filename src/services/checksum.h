#pragma once

#include <cstdint>
#include <string>

#include "platform/settings.h"

namespace zorva {

/// The checksum that goes with an uploaded score, as both the game and the server work it out. Every player
/// has the two constants, so it deters only casual tampering.
struct ChecksumRule {
  std::string alphabet;
  int multiplier = 1;

  static ChecksumRule FromSettings() {
    return {Settings::GetString("checksum.alphabet"), Settings::GetInt("checksum.multiplier")};
  }

  /// One character more than the alphabet has; empty without an alphabet.
  std::string Of(int score) const {
    const int64_t length = std::ssize(alphabet);
    if (length == 0) return {};
    const auto letter = [&](int64_t factor) {
      return alphabet[size_t((factor * score % length + length) % length)];
    };
    std::string checksum;
    for (int64_t i = 0; i < length; ++i) checksum += letter(i);
    return checksum + letter(multiplier);
  }
};

}  // namespace zorva
