#pragma once

#include "screens/animation/ui_animation.h"

namespace zorva {

/// Stops and discards a running fade, if there is one.
inline void DiscardFade(Ref<UIAnimation>& fade) {
  if (fade) fade->Stop();
  DestroyNow(fade);
}

/// Fades an overlay in place of the fade that was running, which `fade` holds.
inline UIAnimation& RestartFade(Ref<UIAnimation>& fade, SceneObject& overlay, float from, float to,
                                float duration) {
  DiscardFade(fade);
  fade = UIAnimation::Alpha(overlay, from, to, duration);
  fade->startOnFirstFrame = true;
  fade->Play();
  return *fade;
}

}  // namespace zorva
