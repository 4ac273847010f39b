#pragma once

#include "platform/scene.h"

namespace zorva {

/// The trigger box over the lower half of the screen that releases frozen pieces to gravity.
class GravityActivator : public Component {
 public:
  GravityActivator();

  /// Pieces that lie in the zone count as entering it.
  void Activate() { Object().SetActive(true); }
  void Deactivate() { Object().SetActive(false); }

 private:
  void OnZoneEntered(Collider2D& other) override;
  void OnCustomAspectRatioSwitcherResizeEvent(const Ref<SceneObject>& sender);
};

}  // namespace zorva
