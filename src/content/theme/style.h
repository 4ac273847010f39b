#pragma once

#include "platform/color.h"
#include "platform/geometry.h"

// The theme itself: change a value here and every screen follows. Lengths are canvas units.

namespace zorva::theme {

// Ink and slate are for text on paper, mist and gold; paper is for text on ink and teal.
inline constexpr Color kInk = Color::Hex(0x252a52);
inline constexpr Color kSlate = Color::Hex(0x565b85);
inline constexpr Color kPaper = Color::Hex(0xfffcf6);
inline constexpr Color kMist = Color::Hex(0xe6e4f5);
/// The main action and rewards.
inline constexpr Color kGold = Color::Hex(0xffc53d);
/// What is on, done or focused.
inline constexpr Color kTeal = Color::Hex(0x0a8078);

inline constexpr float kSpaceS = 16;
inline constexpr float kSpaceM = 32;
inline constexpr float kSpaceL = 56;
inline constexpr float kSpaceXL = 96;

inline constexpr float kTextSmall = 38;
inline constexpr float kTextBody = 52;
inline constexpr float kTextLarge = 84;

inline constexpr float kRadius = 44;

inline constexpr Vec2 kReferenceSize{1080, 1920};
/// Kept free at the top of every screen.
inline constexpr float kBannerHeight = 180;
inline constexpr float kPanelWidth = 920;
inline constexpr float kButtonHeight = 136;
/// The least that a finger can be asked to hit.
inline constexpr float kTouchSize = 104;

/// The side of something raised, seen under its face.
constexpr Color Shade(Color face) { return face * face * Color{0.85f, 0.85f, 0.87f, 1}; }

}  // namespace zorva::theme
