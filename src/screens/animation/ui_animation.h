#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/canvas.h"

namespace zorva {

/// Animates one property of a canvas element over game time.
class UIAnimation : public Component {
 public:
  enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear, EaseIn, EaseOut, Custom };

  std::string id;  ///< Groups animations for the by-id operations.
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;  ///< The start value is applied when play begins, before any delay.
  bool useCurrentFrom = false;     ///< The start value is read from the element when play begins.
  bool playOnStart = false;
  AnimationCurve animationCurve;
  float fromValue = 0, toValue = 0;
  zorva::Color fromColor, toColor;
  bool destroyOnFinish = false;
  /// Raised with the animated object when an animation without a loop has ended.
  Event<SceneObject&> OnAnimationFinished;

  void Play();
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  // Each factory reuses the object's animation of its type or adds one, which is destroyed when it has
  // finished. It does not play it. Without `from` the animation starts at the element's value.

  static UIAnimation& PositionX(RectTransform& rect, float to, float duration);
  static UIAnimation& PositionX(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& PositionY(RectTransform& rect, float to, float duration);
  static UIAnimation& PositionY(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleX(RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleX(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleY(RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleY(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& RotationZ(RectTransform& rect, float to, float duration);
  static UIAnimation& RotationZ(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Width(RectTransform& rect, float to, float duration);
  static UIAnimation& Width(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Height(RectTransform& rect, float to, float duration);
  static UIAnimation& Height(RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Alpha(SceneObject& object, float to, float duration);
  static UIAnimation& Alpha(SceneObject& object, float from, float to, float duration);
  static UIAnimation& Color(Graphic& graphic, zorva::Color to, float duration);
  static UIAnimation& Color(Graphic& graphic, zorva::Color from, zorva::Color to, float duration);

  static UIAnimation& CreateAnimation(SceneObject& target, Type type, std::optional<float> from, float to,
                                      float duration);
  static UIAnimation& CreateColorAnimation(SceneObject& target, std::optional<zorva::Color> from,
                                           zorva::Color to, float duration);
  static UIAnimation& CreateUIAnimation(SceneObject& target, Type type, float duration);
  /// The object's animation of that type, added when it has none.
  static UIAnimation& GetUIAnimation(SceneObject& target, Type type);

  static Ref<UIAnimation> GetAnimation(const SceneObject& target, Type type);
  static std::vector<Ref<UIAnimation>> GetAnimationsById(const SceneObject& target, std::string_view id);
  static void PlayAllById(const SceneObject& target, std::string_view id);
  static void StopAllById(const SceneObject& target, std::string_view id);
  static void DestroyAllAnimations(const SceneObject& target);

 private:
  void OnStart() override;
  void OnFrame() override;

  void Init();
  bool Check() const;
  Routine BeginAfterDelay();
  void Begin();
  void Finish();
  void DestroyAnimation();

  float Eased(float share) const;
  float CurrentValue() const;
  void Apply(float share);
  void SetValue(float value);

  float elapsedTime = 0;
  bool isPlaying = false;
  bool isDestroyed = false;
  Ref<RectTransform> rectT;
  Ref<Graphic> graphic;
  Ref<CanvasGroup> canvasGroup;
  bool canvasGroupAdded = false;
};

}  // namespace zorva
