#pragma once

#include <string>

#include "platform/scene/message.h"

namespace zorva {

/// The player's consent choice: "pa" or "npa".
inline constexpr Message<std::string> kOnGDPRChanged{"OnGDPRChanged"};
/// The server's wording has switched the consent dialog off, so no choice will come.
inline constexpr Message<> kOnGDPRNotAsked{"OnGDPRNotAsked"};

/// A volume slider has moved, to a value from 0 to 100.
inline constexpr Message<float> kOnSoundVolumeChanged{"OnSoundVolumeChanged"};
inline constexpr Message<float> kOnMusicVolumeChanged{"OnMusicVolumeChanged"};
inline constexpr float kFullVolumePercent = 100;

inline constexpr Message<bool> kOnSoundOn{"OnSoundOn"};
inline constexpr Message<bool> kOnMusicOn{"OnMusicOn"};

}  // namespace zorva
