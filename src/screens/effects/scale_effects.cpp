/*
 * Animates scale with tweens whose completion callbacks start the next phase. The pulse loops
 * through a wait, a swell and a shrink, and the punch overshoots once and then restores the scale
 * recorded at creation.
 */
#include "screens/effects/scale_effects.h"

#include "platform/random.h"
#include "platform/tween.h"

namespace zorva {
namespace {

constexpr Vec3 kPunchAmount{0.8f, 0.8f, 1};
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void PulsationScript::OnStart() {
  originalScale = Object().LocalScale();
  Run(WaitThenGrow());
}

Routine PulsationScript::WaitThenGrow() {
  co_await Seconds(delayTime);
  tween::ScaleAxesTo(Object(), {targetScale.x, targetScale.y},
                     {.time = speed, .owner = this, .onComplete = [this] { Shrink(); }});
}

void PulsationScript::Shrink() {
  tween::ScaleAxesTo(Object(), {originalScale.x, originalScale.y}, {.time = speed});
  // The wait begins together with the shrink. With a delay of 2 and a speed of 0.5, the object
  // rests for 1.5 seconds before it swells again.
  Run(WaitThenGrow());
}

Routine PulsationScript::Pulsate(float frequency) {
  for (;;) {
    // A frequency of 3 gives punches of 0.5 to 1.5 seconds.
    const float seconds = Random::Range(kPunchSeconds, frequency * kPunchSeconds);
    tween::PunchScale(Object(), kPunchAmount, {.time = seconds});
    co_await Seconds(seconds);
  }
}

void PunchToScale::StartPunching(Vec3 fromScale) {
  Object().SetLocalScale(fromScale);
  tween::ScaleTo(Object(), originalScale * punchRatio,
                 {.time = punchTimeInSecond, .owner = this, .onComplete = [this] { Restore(); }});
}

void PunchToScale::Restore() { tween::ScaleTo(Object(), originalScale, {.time = restoringTimeInSecond}); }

}  // namespace zorva
