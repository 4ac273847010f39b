#pragma once

#include "screens/navigation/swiping_plane.h"

namespace zorva {

/// The world map's plane, which turns its pages briskly and at an even speed.
class WorldSelectSwipingPlane : public SwipingPlane {
 public:
  void focusToObject(SceneObject& targetObject) override;

 private:
  void OnDoneTweening() override;
  void SetTweenFlagToFalse() { isTweening = false; }
  void HighlightWorldButtonOn(const SceneObject& targetObject);
};

}  // namespace zorva
