#pragma once

#include <vector>

#include "platform/audio.h"

namespace zorva {

/// The frame loop's side of sound.
class AudioSystem {
 public:
  /// Moves every playing source on. Frames of a paused app leave this out.
  static void Advance(double realSeconds);
};

}  // namespace zorva
