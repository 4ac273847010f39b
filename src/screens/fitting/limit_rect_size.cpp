/*
 * Sizes a canvas rectangle on each frame: OnStart turns the four limits into a range of aspects,
 * and OnFrame clamps the screen's aspect to that range and derives one side from the other.
 */
#include "screens/fitting/limit_rect_size.h"

#include "platform/device.h"

namespace zorva {

void LimitRectSize::OnStart() {
  if (std::min({minWidth, minHeight, maxWidth, maxHeight}) <= 0) {
    LogError("LimitRectSize on {} needs sizes above 0", Name());
    SetEnabled(false);
    return;
  }
  matchWidth = matchWidthHeight == 0;
  const Vec2 least = Oriented({minWidth, minHeight});
  const Vec2 most = Oriented({maxWidth, maxHeight});
  minAspect = least.x / std::max(least.y, most.y);
  maxAspect = most.x / std::min(least.y, most.y);
}

void LimitRectSize::OnFrame() {
  const Vec2 screen = Oriented(Display::Size());
  const float aspect = screen.x / screen.y;
  const float limited = std::min(std::max(aspect, minAspect), maxAspect);

  Vec2 size = Oriented({minWidth, minHeight});
  // True when the held side lies along x: the width in landscape, or the height in portrait, where
  // Oriented has swapped the two.
  if (matchWidth == landscape) {
    size.x *= std::min(maxAspect / aspect, 1.0f);
    size.y = size.x / limited;
  } else {
    size.y *= std::min(aspect / minAspect, 1.0f);
    size.x = size.y * limited;
  }
  GetComponent<RectTransform>()->SetSizeDelta(Oriented(size));
}

}  // namespace zorva
