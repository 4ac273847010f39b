#pragma once

#include "platform/canvas.h"
#include "platform/clock.h"

namespace zorva {

/// Carries the colour of the level's background.
class BgrController : public Component {
 public:
  Ref<Image> targetImage;
  Color startColor = kWhite;
  Color targetColor = kBlack;
  Color lerpedColor = kWhite;

  void Restart() {
    targetImage->color = lerpedColor = startColor;
    isLerping = false;
  }

  /// Blends `lerpedColor` towards `targetColor`. The image deliberately doesn't follow.
  void StartLerping() {
    isLerping = true;
    time = 0;
  }

 private:
  void OnFrame() override {
    if (!isLerping) return;
    time += Time::Delta();
    lerpedColor = Lerp(lerpedColor, targetColor, time);
  }

  bool isLerping = false;
  float time = 0;
};

}  // namespace zorva
