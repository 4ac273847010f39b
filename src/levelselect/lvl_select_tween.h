#pragma once

#include <optional>
#include <vector>

#include "platform/per_run.h"
#include "platform/tween.h"

namespace zorva {

/// The platform's tweens with a gentler default ease, and with paths and turning to look at something.
class LvlSelectTween {
 public:
  enum class DimensionMode { mode2D, mode3D };

  struct Defaults {
    static constexpr Ease easeType = Ease::OutSine;
    static constexpr DimensionMode dimensionMode = DimensionMode::mode3D;
    static constexpr float updateTimePercentage = 0.05f;
    static constexpr float updateTime = 1 * updateTimePercentage;
    /// How far along its path an object looks, as a share of the path.
    static constexpr float lookAhead = 0.05f;
  };

  struct LookArgs {
    Vec3 up = kUp;
    /// Either sets how slowly the object turns; `looktime` wins.
    std::optional<float> looktime, time;
    /// The one Euler angle that may change: 0 for x, 1 for y, 2 for z.
    std::optional<int> axis;
  };

  struct PathArgs {
    std::vector<Vec3> path;
    /// Eases from standstill to standstill every `timesigment` seconds instead of once.
    bool movebysigment = false;
    std::optional<float> timesigment;
    bool orienttopath = false;
    LookArgs look;
  };

  static inline auto& dimensionMode = PerRun(Defaults::dimensionMode);

  static void MoveTo(SceneObject& target, Vec3 position, TweenArgs args);
  static void MoveTo(SceneObject& target, PathArgs path, TweenArgs args);
  static void MoveAxesTo(SceneObject& target, TweenAxes position, TweenArgs args);
  static void MoveBy(SceneObject& target, Vec3 amount, TweenArgs args);
  static void ScaleTo(SceneObject& target, Vec3 scale, TweenArgs args);
  static void ScaleTo(SceneObject& target, Vec3 scale, float time) { ScaleTo(target, scale, {.time = time}); }
  static void ScaleAxesTo(SceneObject& target, TweenAxes scale, TweenArgs args);
  static void RotateTo(SceneObject& target, Vec3 degrees, TweenArgs args);
  static void PunchScale(SceneObject& target, Vec3 amount, TweenArgs args);
  static void ValueTo(SceneObject& target, float from, float to, std::function<void(float)> onUpdate,
                      TweenArgs args);
  static void ColorTo(SceneObject& target, Color from, Color to, std::function<void(Color)> onUpdate,
                      TweenArgs args);
  static void Stop(SceneObject& target) { tween::Stop(target); }

  /// One frame's turn toward a point: smoothed in 3D, and all the way in 2D.
  static void LookUpdate(SceneObject& target, Vec3 lookTarget, const LookArgs& args);

  /// Points along the spline through `points`, `smooth` for each of its control points, without its start.
  static std::vector<Vec3> GetSmoothPoints(const std::vector<Vec3>& points, int smooth);
};

}  // namespace zorva
