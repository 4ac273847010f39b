#pragma once

#include <string>

#include "platform/scene.h"

namespace zorva {

/// Starts the canvas slider beside it at the present volume.
class CanvasVolumeSlider : public Component {
 public:
  /// "music" for the music's volume; "sound", or the name of an object of the scene, for that of the effects.
  std::string audioSourceHolderName;

 private:
  void OnStart() override;
};

}  // namespace zorva
