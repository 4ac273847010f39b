/*
 * Runs small effects off the clock: a blinking renderer, a late change of animator controller and
 * a sprite flip-book. In the flip-book, Play picks the animation and the page to start from, and
 * OnFrame turns pages until a one-shot has run out or Stop clears the animation.
 */
#include "screens/effects/frame_effects.h"

#include "foundation/authored_list.h"
#include "platform/clock.h"

namespace zorva {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void BlinkXTimes::ShowThenBlink(float seconds) {
  GetComponent<Renderer>()->SetEnabled(true);
  numberOfTimesBlinked = 0;
  Schedule(&BlinkXTimes::Blink, seconds);
}

void BlinkXTimes::Blink() {
  Renderer& renderer = *GetComponent<Renderer>();
  // With a count of 10, nine calls flip the renderer and the tenth hides it, so it ends hidden for
  // odd and even counts alike.
  if (++numberOfTimesBlinked >= numberOfTimesToBlink) {
    renderer.SetEnabled(false);
    return;
  }
  renderer.SetEnabled(!renderer.IsEnabled());
  Schedule(&BlinkXTimes::Blink, intervalInSeconds);
}

void AnimationSwitcher::SwitchAnimation() {
  if (const auto animator = GetComponent<Animator>()) animator->SetController(runtimeAnimatorController);
}

void SpriteFrameAnimator::OnStart() {
  if (_playOnStart) Play(_startAnimation);
}

void SpriteFrameAnimator::Play(std::string_view name, ResetOption resetOption) {
  const auto found = std::ranges::find_if(_animations, [&](const SpriteFrameAnimationPtr& animation) {
    return animation && animation->name == name;
  });
  if (found == _animations.end() || !HasEntry(*this, "frames", (*found)->frames)) {
    Stop();
    return;
  }

  const bool isNew = std::exchange(_currentAnimation, *found) != *found;
  const bool resets =
      resetOption == ResetOption::ResetAlways || (resetOption == ResetOption::ResetIfNew && isNew);
  if (resets) {
    _frame = 0;
    _timer = 0;
  }
  // A finished one-shot that is played again without a reset stays finished.
  if (resets || isNew) hasRunOut_ = false;
  Show(_frame);
}

void SpriteFrameAnimator::Stop(int stopOnIndex) {
  // Needs the animation that Stop() lets go of.
  if (_currentAnimation) Show(stopOnIndex);
  Stop();
}

void SpriteFrameAnimator::OnFrame() {
  if (isAnimationComplete()) return;
  const SpriteFrameAnimation& animation = *_currentAnimation;
  _timer += Time::Delta() * kMillisecondsPerSecond;
  if (_timer < animation.frameDuration) return;
  // Carries the surplus over: with 15 ms a page and a 20 ms frame, 5 ms count towards the next
  // page.
  _timer -= animation.frameDuration;

  const int last = int(animation.frames.size()) - 1;
  if (_frame < last) {
    ++_frame;
  } else {
    _frame = animation.loop ? 0 : last;
    hasRunOut_ = !animation.loop;
  }
  Show(_frame);
}

void SpriteFrameAnimator::Show(int frame) {
  const std::vector<Sprite>& frames = _currentAnimation->frames;
  if (HasEntry(*this, "frames", frames, frame)) _spriteRenderer->sprite = frames[size_t(frame)];
}

}  // namespace zorva
