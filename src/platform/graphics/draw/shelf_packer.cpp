#include "platform/graphics/draw/shelf_packer.h"

namespace zorva {
namespace {

/// Shelves come in multiples of this height, so that nearly equal rectangles share one.
constexpr int kHeightStep = 8;
/// A shelf this many times too high is used only when there is no room for a new one.
constexpr float kMaxWaste = 1.5f;

}  // namespace

std::optional<Vec2i> ShelfPacker::Take(Vec2i size) {
  if (size.x > pageSize_.x) return std::nullopt;
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;

  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool hasRoom = shelf.height >= height && shelf.free.x + size.x <= pageSize_.x;
    if (hasRoom && (!best || shelf.height < best->height)) best = &shelf;
  }
  const bool wantsNewShelf = !best || float(best->height) > float(height) * kMaxWaste;
  if (wantsNewShelf && top_ + height <= pageSize_.y) {
    best = &shelves_.emplace_back(Shelf{{0, top_}, height});
    top_ += height;
  }
  if (!best) return std::nullopt;

  const Vec2i corner = best->free;
  best->free.x += size.x;
  return corner;
}

}  // namespace zorva
