#pragma once

#include "platform/scene.h"

namespace zorva::inline Kestrava {

/// A trigger line that pays a point and a star of its level when the player piece first crosses it.
class StarLineScript : public Component {
 public:
  /// 1 once it has been crossed.
  int i = 0;
  int currentLevel = 0;

 private:
  void OnZoneEntered(Collider2D& other) override;
};

}  // namespace zorva::inline Kestrava
