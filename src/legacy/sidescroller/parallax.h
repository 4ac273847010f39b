#pragma once

#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/physics2d.h"

namespace zorva {

/// Shifts background layers sideways as the main camera moves, each by its own share.
class BackgroundParallax : public Component {
 public:
  /// The nearest first.
  std::vector<Ref<SceneObject>> backgrounds;
  /// The first layer's shift against the camera's; below 0 the layers go along with it.
  float parallaxScale = 0;
  /// What each further layer adds, as a share of the first one's shift.
  float parallaxReductionFactor = 0;
  float smoothing = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Camera> cam;
  Vec3 previousCamPos{0};
};

/// Makes an endless band out of its child "1" and mirrored copies of it. Something else moves the band; a
/// tile that leaves on the left is put on again at the right.
class ParallaxWux : public Component {
 public:
  /// The object "GameBgrBounds" when left empty.
  Ref<SceneObject> gameBounds;
  /// How many of the box's widths the band begins to the left of it.
  float offsetMultiplier = 3;

  // Deliberately inert.
  float speed = 0;
  void PlaceQueue() {}

 private:
  void OnStart() override;
  void OnFixedStep() override;

  void AppendCopy();
  void MeasureSpan();

  Ref<BoxCollider2D> gameBoundsCollider;
  /// In the order they were made.
  std::vector<Ref<SpriteRenderer>> bgrQueue;
  /// Where the box stood on the first frame: a box that moves later does not drag the band along.
  float leftLimit = 0;
  float minX = 0, maxX = 0;
};

}  // namespace zorva
