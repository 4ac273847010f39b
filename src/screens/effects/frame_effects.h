#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/graphics/renderers.h"

namespace zorva {

/// Flips its object's renderer on and off a number of times, and leaves it hidden.
class BlinkXTimes : public Component {
 public:
  float intervalInSeconds = 0;
  int numberOfTimesToBlink = 10;
  int numberOfTimesBlinked = 0;

  void ShowThenBlink(float seconds);
  void StartBlinking() { ShowThenBlink(0); }

 private:
  void Blink();
};

/// Hands its object's animator another controller, a while after its first frame.
class AnimationSwitcher : public Component {
 public:
  AnimatorControllerPtr runtimeAnimatorController;
  float mDelayBeforeSwitching = 0.5f;

 private:
  void OnStart() override { Schedule(&AnimationSwitcher::SwitchAnimation, mDelayBeforeSwitching); }

  void SwitchAnimation();
};

/// The pages of a flip-book.
struct SpriteFrameAnimation {
  std::string name;
  bool loop = false;
  float frameDuration = 15;  ///< Milliseconds.
  std::vector<Sprite> frames;
};
using SpriteFrameAnimationPtr = std::shared_ptr<const SpriteFrameAnimation>;

enum class SpriteFrameAnimationResetOption { DontReset, ResetIfNew, ResetAlways };

/// Plays flip-books on its object's sprite renderer, turning at most one page a frame.
class SpriteFrameAnimator : public Component {
 public:
  using ResetOption = SpriteFrameAnimationResetOption;

  std::vector<SpriteFrameAnimationPtr> _animations;
  std::string _startAnimation;
  bool _playOnStart = false;

  /// An unknown name ends the current animation; the shown sprite stays.
  void Play(std::string_view name, ResetOption resetOption = ResetOption::ResetIfNew);
  void Stop() { _currentAnimation = nullptr; }
  void Stop(int stopOnIndex);
  /// Nothing plays, or a one-shot's last frame has shown for its time.
  bool isAnimationComplete() const { return !_currentAnimation || hasRunOut_; }

 private:
  void OnCreate() override { _spriteRenderer = GetComponent<SpriteRenderer>(); }
  void OnStart() override;
  void OnFrame() override;

  void Show(int frame);

  SpriteFrameAnimationPtr _currentAnimation;
  int _frame = 0;
  float _timer = 0;  ///< Milliseconds.
  Ref<SpriteRenderer> _spriteRenderer;
  bool hasRunOut_ = false;
};

}  // namespace zorva
