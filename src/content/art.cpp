/*
 * Loads the game's pictures from the SVG files below art/ and gives each the scale, pivot or
 * border that its use needs. The public functions turn an enumeration value or a fixed name into a
 * path, and most then pass through UnitWide, PivotedAsBase or Sliced. The name arrays are indexed
 * by enumeration value, so their order has to match art.h.
 */
#include "content/art.h"

#include <fmt/core.h>

#include <array>

#include "platform/graphics/svg_top.h"

namespace zorva::art {
namespace {

// File names, in the order of their enumerations.
constexpr std::array kSkies{"morning", "dusk", "night", "endless"};
constexpr std::array kMoods{"calm", "worried", "happy"};
constexpr std::array kIcons{"back",       "carrot", "check", "chevron_down", "chevron_left", "chevron_right",
                            "chevron_up", "clock",  "close", "coin",         "crown",        "flag",
                            "gear",       "grid",   "hand",  "heart",        "help",         "home",
                            "infinity",   "info",   "lock",  "music",        "next",         "pause",
                            "play",       "retry",  "share", "shield",       "skip",         "sound_off",
                            "sound_on",   "star",   "stats", "trash",        "trophy",       "video"};
// Catches a missing or surplus name, but not two that are swapped. It relies on Video staying the
// last icon.
static_assert(kIcons.size() == size_t(Icon::Video) + 1);

constexpr std::array kStageSkies{Sky::Morning, Sky::Dusk, Sky::Night};

/// How far the middle of the base's solid part lies below the top of its picture, in nominal pixels.
constexpr float kBaseMiddle = 150;
constexpr float kShortBaseHeight = 600;

Sprite Load(std::string_view name) { return Sprite::Load(fmt::format("art/{}.svg", name)); }

Sprite UnitWide(std::string_view name) {
  Sprite sprite = Load(name);
  // As many pixels to a unit as the picture is wide: one of 256 pixels gets 256 per unit and so is
  // 1 unit across.
  sprite.pixelsPerUnit = sprite.rect.size.x;
  return sprite;
}

Sprite PivotedAsBase(Sprite sprite) {
  // The pivot counts as a fraction from the bottom. At a height of 600 it is 1 - 150 / 600 = 0.75;
  // a taller picture gives a larger fraction for the same spot.
  sprite.pivot.y = 1 - kBaseMiddle / sprite.rect.size.y;
  return sprite;
}

Sprite Sliced(std::string_view name) {
  // The corners lie inside a clear margin of one pixel, which keeps the edges smooth.
  Sprite sprite = Load(name);
  sprite.border = Border::All(kRoundedRadius + 1);
  return sprite;
}

}  // namespace

Sprite Logo() { return Load("logo"); }

Sprite Backdrop(Sky sky) { return Load(fmt::format("skies/{}", kSkies.at(size_t(sky)))); }

// A negative index counts as 0, and index 3 is morning again. Endless is not in the table, so no
// stage gets it.
Sky SkyOfStage(int stageIndex) { return kStageSkies[size_t(std::max(stageIndex, 0)) % kStageSkies.size()]; }

std::string PlayerFile(Mood mood) { return fmt::format("player/{}", kMoods.at(size_t(mood))); }
Sprite Player(Mood mood) { return Load(PlayerFile(mood)); }

Sprite Eyelids() {
  Sprite sheet = Load("player/eyelids");
  // Twice the pixels per unit halve the sheet's size in the world, which makes up for its two
  // cells each way.
  sheet.pixelsPerUnit *= 2;
  return sheet;
}

Sprite Base() { return PivotedAsBase(Load("base")); }
Sprite ShortBase() { return PivotedAsBase(Sprite::Of(TopOfSvg("art/base.svg", kShortBaseHeight))); }

Sprite Glow() { return UnitWide("particles/glow"); }
Sprite Spark() { return UnitWide("particles/spark"); }
Sprite Confetti() { return UnitWide("particles/confetti"); }
Sprite Disc() { return UnitWide("shapes/disc"); }

Sprite Rounded() { return Sliced("shapes/rounded"); }
Sprite RoundedRing() { return Sliced("shapes/rounded_ring"); }
Sprite RoundedWindow() { return Sliced("shapes/rounded_window"); }

Sprite Glyph(Icon icon) { return UnitWide(fmt::format("icons/{}", kIcons.at(size_t(icon)))); }

}  // namespace zorva::art
