#pragma once

#include <array>
#include <string_view>

#include "content/art.h"

namespace zorva::art {

/// The player piece in another colour, with a picture from assets/art/skins laid over it.
struct Skin {
  /// Empty for the player piece as it is.
  std::string_view costume;
  Color color;

  Sprite Picture(Mood mood = Mood::Calm) const;
};

inline constexpr std::array<Skin, 12> kSkins{{
    {},
    {"sprout", Color::Hex(0x52cf8a)},
    {"professor", Color::Hex(0x5aa9ff)},
    {"bee", Color::Hex(0xffd23d)},
    {"tabby", Color::Hex(0xff9a3d)},
    {"pirate", Color::Hex(0x2fc4c0)},
    {"melon", Color::Hex(0xff6f6f)},
    {"shades", Color::Hex(0xf777d8)},
    {"ninja", Color::Hex(0x6a71a8)},
    {"robot", Color::Hex(0xb9c6d8)},
    {"galaxy", Color::Hex(0x7a4fe0)},
    {"king", Color::Hex(0xfff0cf)},
}};

}  // namespace zorva::art
