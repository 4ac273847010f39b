#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/sprite.h"

/// The game's pictures, by name. The files are in assets/art.
namespace zorva::art {

inline constexpr std::string_view kWindowIcon = "art/icon.svg";

/// The name in drawn letters, three times as wide as it is high.
Sprite Logo();

enum class Sky { Morning, Dusk, Night, Endless };

/// A square picture that is meant to be cut to the screen's shape.
Sprite Backdrop(Sky sky);
/// The sky of a stage, counted from 0; they repeat after the last.
Sky SkyOfStage(int stageIndex);

/// From the player piece's middle to a corner. It lies on a flat side.
inline constexpr float kPlayerRadius = 0.85f;

enum class Mood { Calm, Worried, Happy };

Sprite Player(Mood mood = Mood::Calm);
/// Its name below assets/art, without the ending.
std::string PlayerFile(Mood mood);
/// A blink in two by two cells, each as large as the player piece's picture.
Sprite Eyelids();

/// The solid part of the base, in world units.
inline constexpr Vec2 kBaseSize{7, 1};

/// The goal under the tower, its pivot in the middle of the solid part. A pillar reaches far down from it.
Sprite Base();
/// The same with only as much of its pillar as a level shows, which is quicker to rasterise.
Sprite ShortBase();

// White, to be tinted, and one world unit across.

Sprite Glow();
Sprite Spark();
Sprite Confetti();
Sprite Disc();

/// A white rectangle with corners of `kRoundedRadius` nominal pixels, drawn in nine slices.
Sprite Rounded();
/// The outline of the same.
Sprite RoundedRing();
/// What lies outside the same. In the colour of the surroundings it rounds the corners of a picture.
Sprite RoundedWindow();
inline constexpr float kRoundedRadius = 60;

enum class Icon {
  Back,
  Carrot,
  Check,
  ChevronDown,
  ChevronLeft,
  ChevronRight,
  ChevronUp,
  Clock,
  Close,
  Coin,
  Crown,
  Flag,
  Gear,
  Grid,
  Hand,
  Heart,
  Help,
  Home,
  Infinity,
  Info,
  Lock,
  Music,
  Next,
  Pause,
  Play,
  Retry,
  Share,
  Shield,
  Skip,
  SoundOff,
  SoundOn,
  Star,
  Stats,
  Trash,
  Trophy,
  Video,
};

/// White, to be tinted, and one world unit across.
Sprite Glyph(Icon icon);

}  // namespace zorva::art
