#pragma once

#include "platform/scene.h"

namespace zorva {

/// The platform under the tower, where a level is won.
class Base : public Component {
 public:
  Ref<SceneObject> particles;

  void ActivateParticles() { SetActive(particles, true); }

 private:
  void OnStart() override { SetActive(particles, false); }
};

}  // namespace zorva
