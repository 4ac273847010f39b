#pragma once

#include "screens/navigation/pass_through_plane.h"

namespace zorva {

/// A drag plane that scrolls up and down, coasts, springs back at its ends and remembers where it stopped.
/// Its height is that of its box collider.
class ScrollingPlane : public PassThroughPlane {
 public:
  static constexpr std::string_view kPositionKey = "lastWorldSelectScrollYPos";

  /// The plane's lower edge must not rise above it.
  Ref<SceneObject> bottomBar;
  // These two have no effect.
  float fResistanceFactor = 0.98f;
  float fStopThreashold = 0.01f;

  /// Makes the present position the top, and glides to the remembered one.
  void AdjustPositions();
  void SaveYPosition() const;
  /// Glides to that world y, or as near as the plane's ends allow.
  void GlideTo(float y);
  /// How far the plane stands above its top position.
  float ScrolledDistance() const { return Object().Position().y - v3TopPos.y; }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnPressed() override;
  void OnDragged() override;
  void OnReleased() override;

 private:
  void SpringBack();
  float Height() const;
  float HighestY() const;

  float mousePosDiff = 0;  ///< The next frame's step.
  Vec3 v3TopPos{0};
  Vec3 v3StartPos{0};
  Vec3 v3LastPos{0};
  Vec3 v3Delta{0};
  float fStartTime = 0;
  bool bTranslating = false;
  bool isHeld_ = false;
  bool knowsItsTop_ = false;
};

}  // namespace zorva
