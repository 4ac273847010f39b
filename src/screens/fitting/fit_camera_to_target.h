#pragma once

#include "platform/graphics.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

inline constexpr Message<> kOnFitCameraToTargetResizeEvent{"OnFitCameraToTargetResizeEvent"};

/// Widens a camera until it sees one box width to either side of the target's 3D box.
class FitCameraToTarget : public Component, private RepeatingSizeWatch {
 public:
  Ref<Camera> targetCamera;
  Ref<SceneObject> targetBounds;
  bool shouldSendMessages = false;

  void AdjustPositions();

 private:
  void OnStart() override;
  void OnFrame() override;

  /// The viewport points of the two ends that must be seen, left first.
  std::pair<Vec3, Vec3> Ends() const;
  void RecordView();

  float originalCameraFOV = 0, originalCameraOrthographicSize = 0;
  float adjustedFOV = 0, adjustedOrtographicSize = 0;
  Vec3 lastTargetBoundsPos{0};
};

}  // namespace zorva
