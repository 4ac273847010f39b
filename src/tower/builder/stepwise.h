#pragma once

#include "platform/scene.h"

// A stepwise build shares its work out over frames, so that the overlay in front of it fades smoothly.

namespace zorva {

inline Routine PauseIf(bool stepwise) {
  if (stepwise) co_await EndOfFrame();
}

/// Pauses at the first of every few items.
inline Routine PauseAtItem(size_t index, bool stepwise) {
  constexpr size_t kItemsPerFrame = 5;
  return PauseIf(stepwise && index % kItemsPerFrame == 0);
}

}  // namespace zorva
