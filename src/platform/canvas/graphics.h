#pragma once

#include <optional>
#include <string>

#include "platform/canvas/layout.h"
#include "platform/graphics/painter.h"

namespace zorva {

/// Something that fills its object's canvas rectangle.
class Graphic : public Drawable {
 public:
  Color color = kWhite;
  /// Whether it takes the pointer, and so keeps it from what lies behind.
  bool raycastTarget = false;

 protected:
  /// `color` under the look of the control that the graphic belongs to.
  Color ShownColor() const { return color * tint_; }
  /// Empty on an object without a rectangle.
  Rect Area() const;

 private:
  friend class CanvasPainting;

  Color tint_ = kWhite;
};

class Image : public Graphic {
 public:
  enum class Fit {
    Stretch,  ///< A sprite with a border is drawn in nine slices.
    Contain,  ///< All of the sprite, in its own proportions.
    Cover,    ///< All of the rectangle, the sprite in its own proportions and cut.
  };

  explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

  Sprite sprite;  ///< Without one the rectangle is filled with the colour.
  Fit fit = Fit::Stretch;
  /// Canvas units to a nominal pixel of the sprite's border.
  float borderScale = 1;
  /// How much shows, from the left.
  float fillAmount = 1;

  void Draw(Painter& painter) override;
};

class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;

  /// The height that the text needs at the rectangle's width.
  float PreferredHeight() const;
  /// The width that it needs without wrapping.
  float PreferredWidth() const;
  void Draw(Painter& painter) override;

 private:
  struct Measurement {
    std::string text;
    TextStyle style;
    float maxWidth;
    Vec2 size;
  };

  /// Layouts ask in every frame, so the last answer is kept.
  Vec2 Measure(float maxWidth) const;

  mutable std::optional<Measurement> last_;
};

}  // namespace zorva
