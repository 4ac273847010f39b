#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace zorva {

class BoxCollider2D;
class Camera;

/// Small helpers for texts, the device and scene objects. As a component it notices the player turning from
/// touch to keys.
class Util : public Component {
 public:
  /// True while the player uses the pointer rather than keys or a remote.
  static bool IsTouchDetected() { return isTouchDetected; }
  static void SetTouchDetected(bool hasTouchBeenDetected) { isTouchDetected = hasTouchBeenDetected; }

  /// "01:15", and from one hour on "01:02:05".
  static std::string GetTimeTextFromSeconds(float timeInSeconds);
  /// "9,999", "12.3 K", "123 K", "1 M".
  static std::string FormatNumber(int num, bool includeSuffix = true);
  /// "9,999", "12K", "1,234K", "12M".
  static std::string KiloFormat(int num);
  static std::string FirstCharToUpper(std::string str);

  static bool isTV();
  static bool isAmazonTV() { return isTV(); }
  static bool IsKindle();
  static bool IsTablet();
  static float GetDeviceWidthInInch();
  static float GetDevicWidthInches() { return GetDeviceWidthInInch(); }
  static float GetDevicHeightInches();
  static float GetDeviceDiagonalSizeInInches();

  // No platform that the game runs on asks for permission to track.
  static bool IsIOS() { return false; }
  static bool IsIOS14p5OrNewer() { return false; }
  static bool DoesSupportiOSAppTrackingPrompt() { return false; }
  static bool HasTrackingBeenDetermined() { return true; }

  /// Makes a drag begin after the same physical distance on every screen.
  static void AdjustPixelDragThreshold();
  static void AdjustUIScrollSettings() { AdjustPixelDragThreshold(); }
  /// Saves, then sends the app to the background, or quits where that can't be done.
  static void CustomApplicationQuit();

  /// The child of that name or path, else the first of that name among the object and its active descendants.
  static Ref<SceneObject> FindInChildren(SceneObject& object, std::string_view name);
  static void DisableAllRenderers(SceneObject& object);
  /// Scales the object, as its collider measures it, to just fit `fraction` of the box. One of no size is
  /// left at scale 1.
  static void FitIntoBoxCollider(SceneObject& object, const BoxCollider2D& box, float fraction);
  /// Stops the object's 3D body, unless that is kinematic.
  static void ResetPhysic(SceneObject& o);

  template <std::derived_from<Component> T>
  T& CopyComponent(const T& original, SceneObject& destination) const {
    return destination.Add<T>() = original;
  }

  // Deliberately inert: the cameras see to their own shape.
  static void Logger(std::string_view /*text*/) {}
  static void FitAspectRatio(float /*width*/, float /*height*/, const Ref<Camera>&) {}
  static void FitAspectRatioH(float /*width*/, float /*height*/, const Ref<Camera>&) {}
  static void FitAspectRatioV(float /*width*/, float /*height*/, const Ref<Camera>&) {}

 private:
  void OnFrame() override;

  static inline auto& isTouchDetected = PerRun(false);
};

}  // namespace zorva
