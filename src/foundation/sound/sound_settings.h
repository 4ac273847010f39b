#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/scene/message.h"
#include "platform/store.h"

namespace zorva {

inline constexpr std::string_view kSoundIsOnKey = "soundIsOn";
inline constexpr std::string_view kMusicIsOnKey = "musicIsOn";
inline constexpr std::string_view kSoundVolumeKey = "soundVolume";
inline constexpr std::string_view kMusicVolumeKey = "musicVolume";

// A volume as a whole percentage. The sliders' messages of the same names carry a float and go to the screen.
inline constexpr Message<int> kOnSoundVolumePercent{"OnSoundVolumeChanged"};
inline constexpr Message<int> kOnMusicVolumePercent{"OnMusicVolumeChanged"};

/// How the two players keep their switches and volumes in the store.
namespace sound_settings {

inline constexpr std::string_view kOn = "true";
inline constexpr std::string_view kOff = "false";

inline std::string SwitchText(std::string_view key) { return Store::GetString(key, kOn); }
inline void StoreSwitch(std::string_view key, bool on) { Store::SetString(key, on ? kOn : kOff); }
inline float Volume(std::string_view key, float fallback) { return Clamp01(Store::GetFloat(key, fallback)); }
inline float FromPercent(int percent) { return float(percent) / 100; }

}  // namespace sound_settings
}  // namespace zorva
