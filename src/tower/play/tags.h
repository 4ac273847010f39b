#pragma once

#include <string_view>

// How the things of a level know each other.

namespace zorva {

inline constexpr std::string_view kPiecesTag = "Pieces";
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kBaseTag = "Base";
inline constexpr std::string_view kDestroyTriggerTag = "DestroyTrigger";

/// The layer that taps look for.
inline constexpr int kPieceLayer = 8;

/// The template's endless scene, which shares the pieces and the player piece but has a HUD of its own.
inline constexpr std::string_view kTemplateScene = "MainGame";

bool IsTemplateScene();

}  // namespace zorva
