#pragma once

#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/graphics/text_style.h"
#include "platform/scene/component.h"

namespace zorva {

/// Records what a frame shows. Coordinates are local: `transform` takes them to screen pixels.
class Painter {
 public:
  virtual ~Painter() = default;

  /// May hold a perspective, which is divided out.
  Mat4 transform{1};
  /// Multiplies every colour's alpha.
  float opacity = 1;
  bool additive = false;
  /// Sprites keep their shape but show only the colour that they are drawn with.
  bool silhouette = false;

  virtual void FillRect(const Rect& area, Color color) = 0;
  /// Stretches the sprite over `area`; a negative size mirrors it.
  virtual void DrawSprite(const Sprite& sprite, const Rect& area, Color color) = 0;
  /// The same with the sprite's border kept at `borderScale` local units a nominal pixel.
  virtual void DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale = 1) = 0;
  /// Aligns the text in `box`. A box without width is a point to align to, and nothing wraps.
  virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color color) = 0;

  /// Limits drawing to a rectangle of screen pixels, within any limit already set.
  virtual void PushClip(const Rect& screenArea) = 0;
  virtual void PopClip() = 0;
};

/// The layers that drawing is sorted into, from the back.
enum class SortingLayer { Background, Default, Puzzle, ParticleLayer, UI };

/// A component that shows something. The painter's transform is that of its object.
class Drawable : public Component {
 public:
  virtual void Draw(Painter& painter) = 0;
};

/// What draws a whole subtree itself: a canvas. Cameras leave the renderers below one alone.
class DrawRoot : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;

  /// The camera among whose sprites it is sorted; with none it lies over all that cameras draw.
  virtual const class Camera* SortedWith() const = 0;
  /// Draws with a painter whose local units are screen pixels.
  virtual void DrawTree(Painter& painter) = 0;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace zorva
