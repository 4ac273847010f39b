#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace zorva {

/// A value over time, eased smoothly from key to key and level beyond the ends.
struct AnimationCurve {
  struct Key {
    float time;
    float value;
  };

  std::vector<Key> keys;  ///< By rising time.

  float Evaluate(float time) const;
};

/// An animation, as a function that poses an object for a share of its length from 0 to 1.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  /// May be empty, for a state that only waits.
  std::function<void(SceneObject&, float)> pose;
};

/// Clips as states, the first being where it starts, and the ways between them.
struct AnimatorController {
  struct Transition {
    enum class When { Triggered, BoolIsTrue, BoolIsFalse, ClipEnded };

    std::string from;  ///< Empty for any other state.
    std::string to;
    When when = When::ClipEnded;
    std::string parameter;
  };

  std::vector<AnimationClip> states;
  std::vector<Transition> transitions;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Runs a controller on its object, from the first state each time the object is switched on. A trigger is a
/// bool that the transition it causes clears; the two share their names. Disabled, it holds its pose.
class Animator : public Component {
 public:
  explicit Animator(AnimatorControllerPtr controller = nullptr);

  bool ignoreTimeScale = false;

  void SetController(AnimatorControllerPtr controller);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  /// Jumps to a state and poses the object there. An unknown one is logged.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Goes back to the first state.
  void StopPlayback();

  std::string_view CurrentState() const;
  /// The lengths of the current clip played so far.
  float NormalizedTime() const { return normalizedTime_; }

 private:
  void OnActivated() override;
  void OnFrame() override;
  void OnDeactivated() override;

  const AnimationClip* CurrentClip() const;
  bool IsDue(const AnimatorController::Transition& transition) const;
  void Pose();

  AnimatorControllerPtr controller_;
  /// The parameters that are true.
  std::set<std::string, std::less<>> raised_;
  size_t state_ = 0;
  float normalizedTime_ = 0;
};

}  // namespace zorva
