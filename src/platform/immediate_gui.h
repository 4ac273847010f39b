#pragma once

#include <string_view>

#include "platform/graphics/sprite.h"

namespace zorva {

/// The few controls that `OnDrawImmediateGui` can draw over everything else. Unlike the rest of the platform
/// they count pixels from the top-left corner.
class ImmediateGui {
 public:
  static void Box(const Rect& area, std::string_view text);
  /// The size of a box that shows the text whole, wrapped to `maxWidth` when that is above 0.
  static Vec2 BoxSize(std::string_view text, float maxWidth = 0);
  /// True in the frame in which it is clicked.
  static bool Button(const Rect& area, std::string_view text);
  /// Drawn as the bare texture, over the whole area.
  static bool Button(const Rect& area, const TexturePtr& texture);

  /// Forgets the last frame's controls. The app calls it before the components draw theirs.
  static void BeginFrame();
};

}  // namespace zorva
