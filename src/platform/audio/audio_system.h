#pragma once

#include <vector>

#include "platform/audio.h"

namespace zorva {

/// The frame loop's side of sound. The sources keep their own time; the mixer, when there is one, follows.
class AudioSystem {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Looks for the sound card in the background. Until it is found, or without one, the app is silent.
  static void OpenDevice();
  /// Mixes into memory instead, for `RenderLoopback`.
  static void OpenLoopback();
  /// The next stretch of what would be heard, left and right in turn.
  static std::vector<float> RenderLoopback(double seconds);

  /// Moves every playing source on. Frames of a paused app leave this out.
  static void Advance(double realSeconds);
  /// Makes the frame's changes heard.
  static void Mix();
  /// Silences everything until the next `Mix`, which takes each source up where it stands.
  static void Suspend();

  static void UnloadUnused();
  /// How many of the device's voices are in use.
  static int VoiceCount();
};

}  // namespace zorva
