#pragma once

#include <array>
#include <string>

#include "content/art.h"
#include "content/theme/style.h"
#include "legacy/hud/health_bar.h"
#include "platform/graphics.h"
#include "platform/scene.h"

/// The older screens stand in the world rather than on a canvas. These builders give them the theme's look:
/// a world unit is a hundred canvas units, and what is built later is drawn in front.
namespace zorva::content::older {

using art::Icon;
using theme::kGold, theme::kInk, theme::kMist, theme::kPaper, theme::kSlate, theme::kTeal;

inline constexpr float kCanvasUnit = 0.01f;

/// What every screen shows, around the origin.
inline constexpr Vec2 kPage{theme::kReferenceSize.x * kCanvasUnit, theme::kReferenceSize.y* kCanvasUnit};
inline constexpr float kSmall = theme::kTextSmall * kCanvasUnit;
inline constexpr float kBody = theme::kTextBody * kCanvasUnit;
inline constexpr float kLarge = theme::kTextLarge * kCanvasUnit;
inline constexpr float kCorner = theme::kRadius * kCanvasUnit;
inline constexpr float kCardWidth = theme::kPanelWidth * kCanvasUnit;
/// From the player piece's middle to its flat side.
inline constexpr float kPlayerHalfHeight = art::kPlayerRadius * 0.866f;
/// More than any window shows.
inline constexpr float kEndless = 200;

// Where things stand on the page: the first row below the banner, the last row, and a corner button's x.
inline constexpr float kHeaderY = 6.8f;
inline constexpr float kFooterY = -8.4f;
inline constexpr float kSideX = 4.4f;

inline constexpr std::array kPieceColors{Color::Hex(0xffc857), Color::Hex(0x7c83f0), Color::Hex(0xff9f5a),
                                         Color::Hex(0x3fb8c9), Color::Hex(0xf7f1e0)};

/// Makes the camera show the whole page on a window of any shape, and lets the keys take over from a finger.
void ShowWholePage(Camera& camera);
/// Keeps the pages of a sideways plane, each a page's width from the next, to the column in the middle of the
/// window: the one in the middle shows, and the others fade as they leave it.
void KeepPagesInColumn(SceneObject& plane);
/// Such a camera, and a sky.
Camera& Stage(art::Sky sky);

/// An empty object; a negative z is nearer for the pointer.
SceneObject& Root(std::string name, Vec3 position = Vec3(0));
SceneObject& Group(SceneObject& parent, std::string name, Vec2 at = Vec2(0));
/// Gives the object a flat collider, which takes the pointer.
SceneObject& Solid(SceneObject& object, Vec2 size);

/// Puts a sprite of that width on the object itself.
SpriteRenderer& Paint(SceneObject& object, Sprite sprite, float width, Color color = kWhite);
SpriteRenderer& Symbol(SceneObject& parent, Icon icon, Vec2 at, float size, Color color = kInk);
SpriteRenderer& PlayerPiece(SceneObject& parent, Vec2 at, art::Mood mood, float scale = 1);
/// The goal, with its top at that height.
SceneObject& Goal(SceneObject& parent, float topY);

/// A flat rounded rectangle.
SpriteRenderer& Plate(SceneObject& parent, std::string name, Rect area, Color color, float radius = kCorner);
/// The same, standing out from its background.
SceneObject& Raised(SceneObject& parent, std::string name, Rect area, Color color, float radius = kCorner);

TextMesh& Words(SceneObject& parent, std::string name, std::string text, Vec2 at, float size = kBody,
                Color color = kInk);
/// Light words on a dark pill that is as wide as they are at first. They are its child "Text".
SceneObject& Badge(SceneObject& parent, std::string name, std::string text, Vec2 at, float size = kBody);
/// A track with a child "Bar" that grows to the right from its left end.
SceneObject& GaugeTrack(SceneObject& parent, std::string name, Vec2 at, float width);

template <std::derived_from<HealthBar> Kind = HealthBar>
Kind& Gauge(SceneObject& parent, std::string name, Vec2 at, float width) {
  auto& gauge = GaugeTrack(parent, std::move(name), at, width).Add<Kind>();
  gauge.startColor = Color::Hex(0x6fe3a1);
  gauge.midColor = kGold;
  gauge.endColor = Color::Hex(0xff6b6b);
  return gauge;
}

// Particles, which wait to be played.
ParticleSystem& Sparks(SceneObject& parent);
ParticleSystem& Confetti(SceneObject& parent, std::string name, Vec2 at);

}  // namespace zorva::content::older
