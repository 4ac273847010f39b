#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/cues.h"
#include "content/theme.h"
#include "platform/graphics.h"

namespace zorva::content {

/// The window of one card of the gallery, in the world and on the canvas. Both objects stand in its middle.
struct Stand {
  /// In canvas units.
  static constexpr Vec2 kSize{460, 262};

  SceneObject& world;
  SceneObject& canvas;

  /// A sprite in the world.
  SpriteRenderer& Show(Sprite sprite, float scale = 1, Vec2 position = Vec2(0)) const;
  /// The player piece, in the world.
  SceneObject& Piece(float scale = 1) const { return Show(art::Player(), scale).Object(); }
  /// For what happens only once: builds it again at that interval, on a stand of its own.
  void Replay(float seconds, void (*build)(const Stand&)) const;
  /// What a card shows until what it holds covers it.
  void Placeholder(art::Icon icon) const;
  /// For what makes a sound, and so waits to be asked.
  void PlayButton(Cue cue) const;
};

struct Exhibit {
  /// The class on show.
  std::string_view name;
  std::string_view note;
  void (*build)(const Stand&);
};

/// At most six exhibits.
struct GalleryPage {
  std::string_view title;
  std::vector<Exhibit> exhibits;
};

GalleryPage MotionPage();
GalleryPage TimingPage();
GalleryPage ColorPage();
GalleryPage TrailPage();
GalleryPage UIAnimationPage();
GalleryPage PopupPage();
GalleryPage ButtonPage();
GalleryPage BarAndSoundPage();
GalleryPage FittingPage();

/// Bright colours that show well in a card's window.
inline const std::vector<Color> kExhibitColors{theme::kGold, Color::Hex(0x5fd0c5), Color::Hex(0xb69cff),
                                               Color::Hex(0xff8fa3)};

/// Sparks that fly from its object, in units of which `unit` make one of the world. It waits to be played.
ParticleSystem& ExhibitSparks(SceneObject& object, float unit = 1);

}  // namespace zorva::content
