#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/graphics/text_style.h"

namespace zorva {

/// A web page, reduced to what is drawn. It is measured in CSS pixels from its top-left corner; y points up
/// as everywhere, so all of the page lies below 0.
struct PageLayout {
  struct Fill {
    Rect area;
    Color color;
  };
  struct Word {
    Rect area;
    std::string text;
    TextStyle style;
    Color color;
  };
  struct Link {
    Rect area;
    std::string target;
  };

  float height = 0;
  /// What the page wants behind it and on either side.
  std::optional<Color> background;
  std::vector<Fill> fills;
  std::vector<Word> words;
  /// One for each line that a link runs over.
  std::vector<Link> links;
};

/// Nothing for a page that is broken, or so intricate that laying it out could hold up the game.
std::optional<PageLayout> LayOutPage(std::string_view html, Vec2i viewSize);

}  // namespace zorva
