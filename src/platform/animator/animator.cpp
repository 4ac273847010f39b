/*
 * Plays a controller's clips on an object, one state at a time. A frame moves the clip's share of
 * time on, poses the object there, and then follows the first listed transition that is due, whose
 * target is posed in the same frame. Parameters are kept as the set of names that are true, so an
 * unknown name reads as false.
 */
#include "platform/animator.h"

#include <algorithm>

namespace zorva {
namespace {

using Transition = AnimatorController::Transition;

/// Frame times add up with rounding, which must not cost a clip a further frame.
constexpr float kEndTolerance = 1e-4f;

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than the time, so a time equal to a key's gives that key's
  // value. With value 0 at time 0 and 10 at time 1, time 0.25 has a smoothed share of 0.15625 and
  // gives 1.5625.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *std::prev(next);
  return Lerp(previous.value, next->value, glm::smoothstep(previous.time, next->time, time));
}

Animator::Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  raised_.clear();
  StopPlayback();
}

void Animator::SetBool(std::string_view name, bool value) {
  if (value) {
    raised_.emplace(name);
  } else {
    raised_.erase(std::string(name));
  }
}

bool Animator::GetBool(std::string_view name) const { return raised_.contains(name); }

void Animator::Play(std::string_view state, float normalizedTime) {
  for (size_t i = 0; controller_ && i < controller_->states.size(); ++i) {
    if (controller_->states[i].name != state) continue;
    state_ = i;
    normalizedTime_ = normalizedTime;
    Pose();
    return;
  }
  Log("The animator of {} has no state \"{}\"", Object().Path(), state);
}

void Animator::StopPlayback() {
  state_ = 0;
  normalizedTime_ = 0;
  if (IsActiveAndEnabled()) Pose();
}

std::string_view Animator::CurrentState() const {
  const AnimationClip* clip = CurrentClip();
  return clip ? clip->name : std::string_view();
}

void Animator::OnActivated() { Pose(); }

void Animator::OnFrame() {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  const float delta = ignoreTimeScale ? Time::RealDelta() : Time::Delta();
  // Not wrapped here, even for a loop, so a looping clip counts on past 1 and ClipEnded stays due
  // from its first full round. A clip without length has ended at once.
  normalizedTime_ = clip->length > 0 ? normalizedTime_ + delta / clip->length : 1;
  if (std::abs(normalizedTime_ - 1) < kEndTolerance) normalizedTime_ = 1;

  // A pose may do anything, such as switching the object off or changing the controller.
  const AnimatorControllerPtr controller = controller_;
  Pose();
  if (!IsActiveAndEnabled() || controller != controller_) return;

  const auto due =
      std::ranges::find_if(controller->transitions, [&](const Transition& way) { return IsDue(way); });
  if (due == controller->transitions.end()) return;
  // Cleared before the jump, so that a trigger raised by the new state's pose survives.
  if (due->when == Transition::When::Triggered) ResetTrigger(due->parameter);
  Play(due->to);
}

void Animator::OnDeactivated() {
  // Disabling just the component keeps the state and parameters; they are dropped when the object
  // itself goes inactive.
  if (Object().IsActive()) return;
  raised_.clear();
  state_ = 0;
  normalizedTime_ = 0;
}

const AnimationClip* Animator::CurrentClip() const {
  return controller_ && state_ < controller_->states.size() ? &controller_->states[state_] : nullptr;
}

bool Animator::IsDue(const Transition& transition) const {
  // A transition from any state skips its own target, or a bool that stays true would restart that
  // state every frame.
  const bool leadsFromHere =
      transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
  if (!leadsFromHere) return false;
  if (transition.when == Transition::When::ClipEnded) return normalizedTime_ >= 1;
  return GetBool(transition.parameter) != (transition.when == Transition::When::BoolIsFalse);
}

void Animator::Pose() {
  // A pose that replaces the controller could otherwise destroy the function it is running in.
  const AnimatorControllerPtr keptAlive = controller_;
  const AnimationClip* clip = CurrentClip();
  if (clip && clip->pose)
    clip->pose(Object(), clip->loop ? Repeat(normalizedTime_, 1) : Clamp01(normalizedTime_));
}

}  // namespace zorva
