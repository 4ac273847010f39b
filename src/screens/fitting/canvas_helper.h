#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/device.h"

namespace zorva {

/// Fits a canvas's child "SafeArea" to the device's safe area, and shares a camera among all such canvases.
/// The oldest helper watches the screen for all of them.
class CanvasHelper : public Component {
 public:
  static inline auto& onOrientationChange = PerRun<Event<>>();
  static inline auto& onResolutionChange = PerRun<Event<>>();
  static inline auto& isLandscape = PerRun(false);

  Vec2 wantedReferenceResolution{1080, 1920};
  bool isEnabled = true;
  bool isEnabledOnIOS = true;  ///< Not used on this platform.

  void ApplySafeArea();
  void UpdateReferenceResolution();
  void UpdateCanvasCamera();
  void SetAllReferenceResolutions(Vec2 resolution);
  Vec2 GetReferenceResolution() const { return wantedReferenceResolution; }

  static void SetAllCanvasCamera(const Ref<Camera>& camera);
  /// Zero without any helper.
  static Vec2 CanvasSize();
  static Vec2 SafeAreaSize();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override { std::erase(helpers, Ref(this)); }

  static void OrientationChanged();
  static void SafeAreaChanged();
  static void ResolutionChanged();

  static inline auto& helpers = PerRun<std::vector<Ref<CanvasHelper>>>();
  static inline auto& screenChangeVarsInitialized = PerRun(false);
  static inline auto& lastOrientation = PerRun(Orientation::Portrait);
  static inline auto& lastResolution = PerRun(Vec2i(0));
  static inline auto& lastSafeArea = PerRun(Vec2(0));
  static inline Ref<Camera> wantedCanvasCamera;

  Ref<Canvas> canvas;
  Ref<CanvasScaler> scaler;
  Ref<RectTransform> safeAreaTransform;
};

}  // namespace zorva
