#pragma once

#include <string_view>

#include "platform/graphics/camera.h"

namespace zorva::content {

inline constexpr std::string_view kEndlessLevel = "endless";

/// The game state's current level or the endless run; with neither chosen, the very first level.
void LevelScene();

// What every scene with a tower needs.

/// The camera that follows the player piece, with the zones that release and remove pieces.
Camera& CameraRig();
/// Lets a tap remove a piece.
void Taps();

}  // namespace zorva::content
