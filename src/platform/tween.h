#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/scene.h"

namespace zorva {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutExpo,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  InOutBounce,
};

/// The eased share of the way at `t` from 0 to 1.
float Evaluate(Ease ease, float t);

/// The named arguments of a tween.
struct TweenArgs {
  float time = 1;
  float delay = 0;
  /// `Ease::OutExpo` when left out.
  std::optional<Ease> ease;
  bool ignoreTimeScale = false;
  /// Positions and rotations are in the parent's space.
  bool isLocal = false;
  /// The component that the callbacks belong to, when it is not on the tweened object. The tween ends with
  /// it.
  Ref<Component> owner;
  std::function<void()> onComplete;
};

/// Where a tween goes; an axis that is left out is not touched.
struct TweenAxes {
  std::optional<float> x, y, z;
};

/// Tweens read their start when their delay is over, wait while their object is off and end with it. A new
/// tween replaces a running one of the same kind on the same object.
namespace tween {

void MoveTo(SceneObject& target, Vec3 position, TweenArgs args);
void MoveAxesTo(SceneObject& target, TweenAxes position, TweenArgs args);
void MoveBy(SceneObject& target, Vec3 amount, TweenArgs args);
void ScaleTo(SceneObject& target, Vec3 scale, TweenArgs args);
void ScaleAxesTo(SceneObject& target, TweenAxes scale, TweenArgs args);
/// Each Euler angle the shorter way round.
void RotateTo(SceneObject& target, Vec3 degrees, TweenArgs args);
/// A swing of the scale that dies away.
void PunchScale(SceneObject& target, Vec3 amount, TweenArgs args);

/// Reports each value; these never replace each other.
void ValueTo(SceneObject& target, float from, float to, std::function<void(float)> onUpdate, TweenArgs args);
void ColorTo(SceneObject& target, Color from, Color to, std::function<void(Color)> onUpdate, TweenArgs args);

/// Ends the object's tweens where they are, without their callbacks.
void Stop(SceneObject& target);
bool IsRunning(const SceneObject& target);

/// The point at `t` from 0 to 1 on a Catmull-Rom spline through the points.
Vec3 PointOnPath(const std::vector<Vec3>& points, float t);

/// Moves every tween on by this frame's time. The frame loop calls this.
void Advance();

}  // namespace tween
}  // namespace zorva
