/*
 * Moves, scales, turns and punches scene objects over time, or feeds a changing number or colour
 * to a callback. Each public starter wraps its work in a `begin` function, and `Start` lists the
 * tween. When the delay is over, `Begin` ends rival tweens and calls that function, which reads
 * the start values and returns a pose. `Advance` steps the list by one frame and gives each pose
 * its eased share of the way.
 */
#include "platform/tween.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/scene/callbacks.h"

namespace zorva::tween {
namespace {

/// Frame times add up with rounding, which must not cost a tween a further frame.
constexpr double kTimeTolerance = 1e-5;
constexpr float kPunchSwings = 3;

enum class Kind { Move, Scale, Rotate, Punch, Value };

/// Puts the target where it belongs at an eased share of the way.
using Pose = std::function<void(float)>;

struct Tween {
  Ref<SceneObject> target;
  Kind kind;
  TweenArgs args;
  /// Reads the start.
  std::function<Pose()> begin;
  // Tells an owner that has gone from one that was never given, as `args.owner` tests false for
  // both.
  bool hasOwner = false;

  /// Empty until the delay is over.
  Pose pose;
  double elapsed = 0;
  bool ended = false;

  bool IsLive() const { return !ended && target && (!hasOwner || args.owner); }
};

/// Each has its own allocation, so that it stays in place while its callbacks start others.
struct Running {
  std::vector<std::unique_ptr<Tween>> tweens;
};

std::vector<std::unique_ptr<Tween>>& Tweens() { return RunState<Running>().tweens; }

// Value tweens have no rivals, since each has its own callback. Scale and Punch are different
// kinds and don't end each other.
void Begin(Tween& tween) {
  for (const auto& other : Tweens()) {
    const bool rivals =
        other->kind == tween.kind && tween.kind != Kind::Value && other->target == tween.target;
    // A tween without a pose is still waiting, or is this one itself, so it is left alone.
    if (!rivals || !other->pose || !other->IsLive()) continue;
    other->ended = true;
    // A punch ends where it began; cut short in mid-swing, the next would swing about the wrong size.
    if (other->kind == Kind::Punch) other->pose(1);
  }
  // Comes after the loop, so that the start is read once a cut-off punch has put the size back.
  tween.pose = tween.begin();
}

void Start(SceneObject& target, Kind kind, TweenArgs args, std::function<Pose()> begin) {
  const bool hasOwner = bool(args.owner);
  Tween& tween = *Tweens().emplace_back(
      std::make_unique<Tween>(target, kind, std::move(args), std::move(begin), hasOwner));
  if (tween.args.delay <= 0) Begin(tween);
}

void Step(Tween& tween) {
  const TweenArgs& args = tween.args;
  const float delta = args.ignoreTimeScale ? Time::RealDelta() : Time::Delta();
  if (delta <= 0 && args.time > 0) return;
  tween.elapsed += delta;
  const double played = tween.elapsed - std::max(args.delay, 0.0f);
  if (played < -kTimeTolerance) return;
  if (!tween.pose) Begin(tween);

  // With a time of 0 this is true as soon as the delay is over, so the division below never meets
  // a zero.
  const bool done = played >= args.time - kTimeTolerance;
  // Set before the pose and the callback run, so that `IsRunning` no longer counts this tween when
  // they ask.
  tween.ended = done;
  tween.pose(done ? 1 : Evaluate(args.ease.value_or(Ease::OutExpo), float(played / args.time)));
  // Asked again here, because a value pose runs the caller's code, which may have destroyed the
  // owner or the target.
  const bool ownerIsGone = tween.hasOwner && !args.owner;
  if (done && args.onComplete && tween.target && !ownerIsGone) args.onComplete();
}

/// Lands on `to` exactly.
template <class T>
T Between(const T& from, const T& to, float share) {
  return share == 1 ? to : LerpUnclamped(from, to, share);
}

/// `current`, with the axes that `to` names on their way from `from`.
Vec3 Between(Vec3 current, Vec3 from, const TweenAxes& to, float share) {
  if (to.x) current.x = Between(from.x, *to.x, share);
  if (to.y) current.y = Between(from.y, *to.y, share);
  if (to.z) current.z = Between(from.z, *to.z, share);
  return current;
}

TweenAxes AllAxes(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

Vec3 PositionOf(const SceneObject& object, bool isLocal) {
  return isLocal ? object.LocalPosition() : object.Position();
}

Pose Moving(SceneObject& target, TweenAxes to, bool isLocal) {
  return [&target, to, isLocal, from = PositionOf(target, isLocal)](float share) {
    const Vec3 position = Between(PositionOf(target, isLocal), from, to, share);
    isLocal ? target.SetLocalPosition(position) : target.SetPosition(position);
  };
}

// From 350 to 10, -340 + 180 wraps to 200, which gives a turn of 20 instead of -340. An exact half
// turn comes out as -180.
float ShorterTurn(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

}  // namespace

void MoveTo(SceneObject& target, Vec3 position, TweenArgs args) {
  MoveAxesTo(target, AllAxes(position), std::move(args));
}

void MoveAxesTo(SceneObject& target, TweenAxes position, TweenArgs args) {
  const bool isLocal = args.isLocal;
  Start(target, Kind::Move, std::move(args), [=, &target] { return Moving(target, position, isLocal); });
}

void MoveBy(SceneObject& target, Vec3 amount, TweenArgs args) {
  const bool isLocal = args.isLocal;
  // The amount is added to where the target stands once the delay is over, not at the call.
  Start(target, Kind::Move, std::move(args),
        [=, &target] { return Moving(target, AllAxes(PositionOf(target, isLocal) + amount), isLocal); });
}

void ScaleTo(SceneObject& target, Vec3 scale, TweenArgs args) {
  ScaleAxesTo(target, AllAxes(scale), std::move(args));
}

void ScaleAxesTo(SceneObject& target, TweenAxes scale, TweenArgs args) {
  Start(target, Kind::Scale, std::move(args), [&target, scale]() -> Pose {
    return [&target, scale, from = target.LocalScale()](float share) {
      target.SetLocalScale(Between(target.LocalScale(), from, scale, share));
    };
  });
}

void RotateTo(SceneObject& target, Vec3 degrees, TweenArgs args) {
  const bool isLocal = args.isLocal;
  Start(target, Kind::Rotate, std::move(args), [=, &target]() -> Pose {
    const Vec3 from = isLocal ? target.LocalEulerAngles() : target.EulerAngles();
    const Vec3 turn(ShorterTurn(from.x, degrees.x), ShorterTurn(from.y, degrees.y),
                    ShorterTurn(from.z, degrees.z));
    return [=, &target](float share) {
      // Counts back from the goal, so the end is exact. From 350 to 10 it passes -10, 0 and 10.
      const Vec3 angles = degrees - turn * (1 - share);
      isLocal ? target.SetLocalEulerAngles(angles) : target.SetEulerAngles(angles);
    };
  });
}

void PunchScale(SceneObject& target, Vec3 amount, TweenArgs args) {
  // Replaces the caller's ease, since the pose shapes the swing from plain time.
  args.ease = Ease::Linear;
  Start(target, Kind::Punch, std::move(args), [&target, amount]() -> Pose {
    return [&target, amount, rest = target.LocalScale()](float share) {
      const float swing = std::sin(share * kPunchSwings * 2 * std::numbers::pi_v<float>);
      // At a share of 1/12 the sine peaks at 1 and the fade is about 0.84. At 1 the fade is 0,
      // which leaves the rest size that `Begin` counts on.
      target.SetLocalScale(rest + amount * swing * (1 - share) * (1 - share));
    };
  });
}

void ValueTo(SceneObject& target, float from, float to, std::function<void(float)> onUpdate, TweenArgs args) {
  const Pose pose = [=](float share) {
    if (onUpdate) onUpdate(Between(from, to, share));
  };
  Start(target, Kind::Value, std::move(args), [pose] { return pose; });
}

void ColorTo(SceneObject& target, Color from, Color to, std::function<void(Color)> onUpdate, TweenArgs args) {
  const auto mix = [=](float share) {
    if (onUpdate) onUpdate(Between(from, to, share));
  };
  ValueTo(target, 0, 1, mix, std::move(args));
}

// Leaves the target where it is and doesn't call `onComplete`. Tweens still in their delay end
// too.
void Stop(SceneObject& target) {
  for (const auto& tween : Tweens()) {
    if (tween->target.Get() == &target) tween->ended = true;
  }
}

bool IsRunning(const SceneObject& target) {
  return std::ranges::any_of(
      Tweens(), [&](const auto& tween) { return tween->IsLive() && tween->target.Get() == &target; });
}

void Advance() {
  auto& tweens = Tweens();
  // Those that the callbacks start have their first step in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    // Asked at each tween's turn, as an earlier step may have ended it. An inactive target holds
    // its tween's clock.
    if (tween.IsLive() && tween.target->IsActive()) Guarded(tween.args.owner.Get(), [&] { Step(tween); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace zorva::tween
