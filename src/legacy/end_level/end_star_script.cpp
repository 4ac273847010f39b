/*
 * Plays a two-step bounce on an object: it grows from nothing past its size, then settles back to
 * the scale recorded at creation. The completion of the first tween starts the second.
 */
#include "legacy/end_level/end_star_script.h"

#include "legacy/screen_helpers.h"
#include "platform/graphics/renderers.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace zorva {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void EndStarScript::EnableRenderer(bool enabled) {
  // Switches the drawing alone, so a hidden star's object stays active.
  if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(enabled);
}

void EndStarScript::StartGlowing() {
  Show();
  Log("StartGlowing {} audioSource={}", Name(), legacy::OwnSoundName(Object()));
  legacy::PlayOwnSound(Object());
  Object().SetLocalScale(Vec3(0));
  BounceTo(scalingFactor, kGrowSeconds, &EndStarScript::onGlowCompleteCallBack);
}

void EndStarScript::onGlowCompleteCallBack() {
  BounceTo(1, kSettleSeconds, &EndStarScript::onGlow2CompleteCallBack);
}

void EndStarScript::BounceTo(float factor, float seconds, void (EndStarScript::*then)()) {
  // Factors apply to the recorded scale, not the current one: a width of 2 grows to 2 * 4.5 = 9
  // and then returns to 2.
  tween::ScaleAxesTo(Object(), {.x = originalScale.x * factor, .y = originalScale.y * factor},
                     {.time = seconds, .ease = Ease::OutBounce, .owner = this, .onComplete = [this, then] {
                        (this->*then)();
                      }});
}

}  // namespace zorva
