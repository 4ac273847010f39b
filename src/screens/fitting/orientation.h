#pragma once

#include "platform/graphics.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

/// Shows its child "Portrait" or its child "Landscape", whichever suits the screen; a square one shows
/// neither.
class AspectRatioSwitcher : public Component, private ScreenSizeWatch {
 public:
  void AdjustPositions();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SceneObject> landscapeVersion, portraitVersion;
};

/// Keeps its object on the bottom edge of the view.
class WuxStickToBottom : public Component, private ScreenSizeWatch {
 public:
  Ref<Camera> targetCamera;

  void AdjustPositions();

 private:
  void OnFrame() override;

  float lastOrthographicSize_ = 0;
};

/// Follows the screen's size and does nothing with it.
class BackgroundOrientationHandler : public Component, public ScreenSizeWatch {
  void OnCreate() override { RecordScreenSize(); }
  void OnFrame() override { RecordScreenSize(); }
};

}  // namespace zorva
