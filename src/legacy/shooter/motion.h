#pragma once

#include "platform/scene.h"

namespace zorva::Starweft {

/// Sends its body off along the object's forward direction.
class Mover : public Component {
 public:
  float speed = 0;

 private:
  void OnStart() override;
};

/// Sets its body spinning about a random axis.
class RandomRotator : public Component {
 public:
  /// The fastest spin, in radians a second.
  float tumble = 0;

 private:
  void OnStart() override;
};

/// Slides a repeating background along z, and jumps back after each repeat.
class BGScroller : public Component {
 public:
  float scrollSpeed = 0;
  float tileSizeZ = 0;

 private:
  void OnStart() override { startPosition = Object().Position(); }
  void OnFrame() override;

  Vec3 startPosition{0};
};

/// Shrinks its object in every frame, and destroys it once it is small.
class ScaleDown : public Component {
 public:
  static constexpr float kSmallestScale = 0.2f;

  float multiplier = 0.98f;

 private:
  void OnFrame() override;
};

}  // namespace zorva::Starweft
