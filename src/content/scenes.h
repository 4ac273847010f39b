#pragma once

#include <string_view>

namespace zorva::content {

inline constexpr std::string_view kFirstScene = "FirstScene";

/// Makes every scene known to the platform.
void RegisterScenes();

/// Creates the objects that outlive scene loads, unless they exist: the game state, sound, ads and services.
void PersistentServices();

}  // namespace zorva::content
