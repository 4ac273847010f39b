#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace zorva {

/// Hands out rectangles of a page, side by side on shelves of similar height.
class ShelfPacker {
 public:
  explicit ShelfPacker(Vec2i pageSize = Vec2i(0)) : pageSize_(pageSize) {}

  /// The lower-left corner of a free rectangle, if there is room for one.
  std::optional<Vec2i> Take(Vec2i size);

  Vec2i PageSize() const { return pageSize_; }
  /// The share of the page that has shelves.
  float Fullness() const { return float(top_) / float(pageSize_.y); }

 private:
  struct Shelf {
    Vec2i free;
    int height;
  };

  Vec2i pageSize_;
  std::vector<Shelf> shelves_;
  int top_ = 0;
};

}  // namespace zorva
