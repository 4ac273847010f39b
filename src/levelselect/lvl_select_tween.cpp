/*
 * Forwards tweens to the platform with a default ease filled in, and adds moves along a path. A
 * path move is a value tween from 0 to 1: each step turns the elapsed fraction into a share of the
 * path, places the object there and, if asked, turns it toward a point further on. LookUpdate does
 * that turning and reads the shared dimensionMode on every call, so a change takes effect in the
 * middle of a move.
 */
#include "levelselect/lvl_select_tween.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/log.h"

namespace zorva {
namespace {

using Defaults = LvlSelectTween::Defaults;

/// The share of a tween's time that turning takes when no look time is given.
constexpr float kLookShareOfTime = 0.15f;
/// A spline has one mirrored control point beyond each end.
constexpr int kExtraControlPoints = 2;

TweenArgs WithDefaults(TweenArgs args) {
  args.ease = args.ease.value_or(Defaults::easeType);
  return args;
}

// A looktime of 2 gives 0.1, a time of 2 alone gives 2 * 0.15 * 0.05 = 0.015, and neither gives
// 0.05.
float SmoothTime(const LvlSelectTween::LookArgs& args) {
  if (args.looktime) return *args.looktime * Defaults::updateTimePercentage;
  if (args.time) return *args.time * kLookShareOfTime * Defaults::updateTimePercentage;
  return Defaults::updateTime;
}

float SmoothAngle(float from, float to, float smoothTime) {
  // Wraps the difference into -180 up to 180, so the turn never takes the long way round. From 350
  // to 10 the sum is -160, which repeats to 200 and leaves 20: the angle heads for 370 instead of
  // back through 340 degrees.
  const float shorterWay = Repeat(to - from + 180, 360) - 180;
  // Starts at zero on each call, so no speed is carried over from the previous frame.
  float velocity = 0;
  return SmoothDamp(from, from + shorterWay, velocity, smoothTime, Time::Delta());
}

/// How far along its path a move is when `fraction` of its time has passed.
std::optional<float> PathShare(const LvlSelectTween::PathArgs& path, Ease ease, float time, float fraction) {
  if (!path.movebysigment) return Clamp01(Evaluate(ease, fraction));
  // An unset optional compares as less than any number, so this one test refuses a missing, zero
  // or negative value before it is used as a divisor.
  if (!(path.timesigment > 0.0f)) {
    LogError("LvlSelectTween: a move by segments needs the \"timesigment\" argument");
    return std::nullopt;
  }
  // A move without duration counts as finished, which also keeps the division by time below from
  // meeting zero.
  if (time <= 0) return 1;
  const float segments = fraction * time / *path.timesigment;
  // The whole segments count in full and only the current one is eased. With time 4, timesigment 1
  // and fraction 0.625 there are 2.5 segments, so the share is (2 + ease(0.5)) / 4. The clamp
  // matters when the last segment is cut short, as its ease can then run past the path's end.
  const float whole = std::trunc(segments);
  return Clamp01((whole + Evaluate(ease, segments - whole)) * *path.timesigment / time);
}

void PlaceOnPath(SceneObject& target, const LvlSelectTween::PathArgs& path, float share, bool isLocal) {
  // Local path points are given in the parent's space. An object without a parent takes them as
  // world points.
  const Ref<SceneObject> space = isLocal ? target.Parent() : nullptr;
  const auto pointAt = [&](float at) {
    const Vec3 point = tween::PointOnPath(path.path, Clamp01(at));
    return space ? space->ToWorld(point) : point;
  };
  target.SetPosition(pointAt(share));
  // Comes after the move, because LookUpdate measures from the object's current position. At the
  // path's end the point ahead is clamped to the end itself, so no direction is left and the last
  // rotation stays.
  if (path.orienttopath) LvlSelectTween::LookUpdate(target, pointAt(share + Defaults::lookAhead), path.look);
}

}  // namespace

void LvlSelectTween::MoveTo(SceneObject& target, Vec3 position, TweenArgs args) {
  tween::MoveTo(target, position, WithDefaults(std::move(args)));
}

void LvlSelectTween::MoveTo(SceneObject& target, PathArgs path, TweenArgs args) {
  if (path.path.empty()) return;
  // The step holds the target by reference and its own copies of the ease, time and isLocal, since
  // args is changed and moved away below.
  auto step = [&target, path = std::move(path), ease = args.ease.value_or(Defaults::easeType),
               time = args.time, isLocal = args.isLocal](float fraction) {
    if (const auto share = PathShare(path, ease, time, fraction)) PlaceOnPath(target, path, *share, isLocal);
  };
  // PathShare applies the ease itself, so the tween has to deliver the plain fraction or the
  // motion would be eased twice.
  args.ease = Ease::Linear;
  tween::ValueTo(target, 0, 1, std::move(step), std::move(args));
}

void LvlSelectTween::MoveAxesTo(SceneObject& target, TweenAxes position, TweenArgs args) {
  tween::MoveAxesTo(target, position, WithDefaults(std::move(args)));
}

void LvlSelectTween::MoveBy(SceneObject& target, Vec3 amount, TweenArgs args) {
  tween::MoveBy(target, amount, WithDefaults(std::move(args)));
}

void LvlSelectTween::ScaleTo(SceneObject& target, Vec3 scale, TweenArgs args) {
  tween::ScaleTo(target, scale, WithDefaults(std::move(args)));
}

void LvlSelectTween::ScaleAxesTo(SceneObject& target, TweenAxes scale, TweenArgs args) {
  tween::ScaleAxesTo(target, scale, WithDefaults(std::move(args)));
}

void LvlSelectTween::RotateTo(SceneObject& target, Vec3 degrees, TweenArgs args) {
  tween::RotateTo(target, degrees, WithDefaults(std::move(args)));
}

// Hands the arguments on untouched, so an ease left unset is not replaced by the default here.
void LvlSelectTween::PunchScale(SceneObject& target, Vec3 amount, TweenArgs args) {
  tween::PunchScale(target, amount, std::move(args));
}

void LvlSelectTween::ValueTo(SceneObject& target, float from, float to, std::function<void(float)> onUpdate,
                             TweenArgs args) {
  tween::ValueTo(target, from, to, std::move(onUpdate), WithDefaults(std::move(args)));
}

void LvlSelectTween::ColorTo(SceneObject& target, Color from, Color to, std::function<void(Color)> onUpdate,
                             TweenArgs args) {
  tween::ColorTo(target, from, to, std::move(onUpdate), WithDefaults(std::move(args)));
}

void LvlSelectTween::LookUpdate(SceneObject& target, Vec3 lookTarget, const LookArgs& args) {
  const Vec3 forward = Normalized(lookTarget - target.Position());
  // An object that is already at the point has no direction to turn to, so it keeps its rotation.
  if (forward == Vec3(0)) return;

  const bool is3D = dimensionMode == DimensionMode::mode3D;
  const Vec3 wanted = ToEuler(LookRotation(forward, is3D ? args.up : kUp));
  Vec3 angles = target.EulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    // An unset axis falls back to the loop's own index, which lets all three angles through. With
    // axis 1, only y changes.
    if (args.axis.value_or(axis) != axis) continue;
    angles[axis] = is3D ? SmoothAngle(angles[axis], wanted[axis], SmoothTime(args)) : wanted[axis];
  }
  target.SetEulerAngles(angles);
}

std::vector<Vec3> LvlSelectTween::GetSmoothPoints(const std::vector<Vec3>& points, int smooth) {
  if (points.size() <= 1) return points;
  // Three points with a smooth of 4 give 4 * (3 + 2) = 20 samples, at shares 1/20 up to 1.
  const int count = smooth * (int(points.size()) + kExtraControlPoints);
  std::vector<Vec3> smoothed;
  for (int i = 1; i <= count; ++i) smoothed.push_back(tween::PointOnPath(points, float(i) / float(count)));
  return smoothed;
}

}  // namespace zorva
