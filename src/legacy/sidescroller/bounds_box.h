#pragma once

#include "platform/physics2d.h"

namespace zorva {

// The objects whose boxes mark out a strip, where a scene names no others.
inline constexpr std::string_view kBoundsName = "Bounds";
inline constexpr std::string_view kBackgroundBoundsName = "GameBgrBounds";

/// The collider's box at its object's scale, centred on the object whatever the collider's offset.
inline Rect BoundsBox(const BoxCollider2D& collider) {
  const SceneObject& object = collider.Object();
  return Rect::Around(object.Position(), collider.Size() * Vec2(object.WorldScale()));
}

}  // namespace zorva
