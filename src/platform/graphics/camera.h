#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace zorva {

/// Shows the world along its object's forward direction, over the whole screen.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  /// The first active camera tagged "MainCamera".
  static Ref<Camera> Main();
  /// The active cameras in drawing order.
  static std::vector<Ref<Camera>> All();

  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the view's height.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Cameras draw by rising depth, each over the last.
  int depth = 0;
  bool clearsScreen = true;
  Color backgroundColor = kBlack;
  LayerMask cullingMask;

  // In screen and viewport points z is the distance in front of the camera. The viewport runs from 0 to 1.
  Vec3 ScreenToWorldPoint(Vec2 screenPoint, float distance = 0) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  /// From the world to screen pixels, before the perspective is divided out.
  Mat4 WorldToScreen() const;

  /// What this camera alone sees now, at the screen's size, whether it is enabled or not.
  Bitmap Render() const;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
};

/// The pixels of the frame last laid out, cut to `area`.
Bitmap ReadScreen(const Rect& area);

}  // namespace zorva
