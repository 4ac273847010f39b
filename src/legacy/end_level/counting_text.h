#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/graphics/renderers.h"
#include "platform/scene.h"

namespace zorva {

class CountingText;
inline constexpr Message<Ref<CountingText>> kOnCountingCompleted{"OnCountingCompleted"};

/// Counts a number up on the world text of its object, and tells its listeners when it has arrived.
class CountingText : public Component {
 public:
  AudioClip endCountingAudioClip;
  /// Played whenever what is shown changes.
  AudioClip countingAudioClip;

  void SetText(std::string text);
  /// An object that is added twice is told twice.
  void AddListener(const Ref<SceneObject>& listener);
  virtual void StartCounting(int initial, int target, float seconds, std::string textSuffix);

 protected:
  void OnStart() override;
  virtual void onTweenCompleteCallBack();
  virtual void onTweenUpdateCallBack(int value);

  /// Tweens over `timeInSeconds` with the tweening library's own ease, so that the count leaps at first and
  /// settles, and then completes.
  void Count(float from, float to, std::function<void(float)> onUpdate);

  float timeInSeconds = 0;
  std::string suffix, prefix;

 private:
  int targetValue = 0;
  int currentValue = 0;
  int initialValue = 0;
  Ref<TextMesh> textMesh;
  std::vector<Ref<SceneObject>> listeners;
  bool hasBeenWritten_ = false;
};

/// Counts seconds, shown as a clock.
class TimeCountingText : public CountingText {
 public:
  void StartCountingTime(float initial, float target, float seconds, std::string textSuffix,
                         std::string textPrefix);

 private:
  void onTweenFloatUpdateCallBack(float value);

  float timeTargetValue = 0;
  float timeCurrentValue = 0;
  float timeInitialValue = 0;
  std::string timeString;
};

}  // namespace zorva
