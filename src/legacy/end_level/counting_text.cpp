/*
 * Animates a number on a text mesh. `StartCounting` stores the end points and hands a step
 * function to `Count`, whose tween calls back until time is up; a step that changes the number
 * sounds and redraws, and completion plays the end sound and messages the listeners. The time
 * variant shares `Count` and the completion, but steps in floats and shows a clock.
 */
#include "legacy/end_level/counting_text.h"

#include "foundation/sound/play_effect.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace zorva {

void CountingText::OnStart() {
  // In a dialog that starts hidden, the first frame comes after the dialog has set its texts.
  if (!hasBeenWritten_) SetText("0");
}

void CountingText::SetText(std::string text) {
  hasBeenWritten_ = true;
  // Fetched on first use, because a caller may set the text before `OnStart` has run.
  if (!textMesh) textMesh = GetComponent<TextMesh>();
  if (textMesh) textMesh->text = std::move(text);
}

void CountingText::AddListener(const Ref<SceneObject>& listener) {
  if (listeners.empty()) Log("audioSource={}", legacy::OwnSoundName(Object()));
  listeners.push_back(listener);
}

void CountingText::StartCounting(int initial, int target, float seconds, std::string textSuffix) {
  // The starting number isn't written here, and steps equal to it are skipped. A count from 0 to 0
  // therefore leaves the text alone and still completes.
  initialValue = currentValue = initial;
  targetValue = target;
  timeInSeconds = seconds;
  suffix = std::move(textSuffix);
  // By shares of the way, because a float can't hold every int and the count must end on the score itself.
  Count(0, 1, [this](float share) {
    // At share 1 `std::lerp` returns the target exactly, so a score of 16777217, which a float
    // would round to 16777216, is still reached.
    onTweenUpdateCallBack(RoundToInt(std::lerp(double(initialValue), double(targetValue), double(share))));
  });
}

void CountingText::Count(float from, float to, std::function<void(float)> onUpdate) {
  tween::ValueTo(Object(), from, to, std::move(onUpdate),
                 {.time = timeInSeconds, .owner = this, .onComplete = [this] { onTweenCompleteCallBack(); }});
}

void CountingText::onTweenUpdateCallBack(int value) {
  if (value == currentValue) return;
  PlayEffect(countingAudioClip);
  currentValue = value;
  SetText(fmt::format("{}{}", value, suffix));
}

void CountingText::onTweenCompleteCallBack() {
  PlayEffect(endCountingAudioClip);
  // A copy, because a listener may add another.
  for (const auto& listener : std::vector(listeners)) {
    if (listener) listener->Send(kOnCountingCompleted, this);
  }
  Log("onTweenCompleteCallBack");
}

void TimeCountingText::StartCountingTime(float initial, float target, float seconds, std::string textSuffix,
                                         std::string textPrefix) {
  timeString.clear();
  timeInitialValue = timeCurrentValue = initial;
  timeTargetValue = target;
  timeInSeconds = seconds;
  suffix = std::move(textSuffix);
  prefix = std::move(textPrefix);
  Count(timeInitialValue, timeTargetValue, [this](float value) { onTweenFloatUpdateCallBack(value); });
}

void TimeCountingText::onTweenFloatUpdateCallBack(float value) {
  if (value == timeCurrentValue) return;
  const std::string clock = Util::GetTimeTextFromSeconds(value);
  // Compares the text and not the value, so two values that read the same on the clock make one
  // sound.
  if (clock != timeString) {
    timeString = clock;
    PlayEffect(countingAudioClip);
    timeCurrentValue = value;
  }
  SetText(prefix + clock + suffix);
}

}  // namespace zorva
