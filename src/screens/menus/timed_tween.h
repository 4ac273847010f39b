#pragma once

#include <any>
#include <functional>
#include <vector>

#include "platform/canvas/graphics.h"
#include "platform/graphics/renderers.h"

namespace zorva {

/// Moves one property of its object by the wall clock, so it runs while the game is paused. Durations are in
/// milliseconds. An object has one tween of a type: asking for another reuses it, and keeps its times.
class Tween : public Component {
 public:
  enum class TweenType {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    RotationPoint,
    ColourImage,
    ColourText,
    ColourMaterial,
  };
  enum class TweenStyle { Linear, EaseIn, EaseOut };
  enum class LoopType { None, Reset, Reverse };

  using Bundle = std::vector<std::any>;
  using OnTweenFinished = std::function<void(SceneObject& tweenedObject, const Bundle& bundleObjects)>;

  static Tween& PositionX(SceneObject& object, TweenStyle style, float from, float to, float duration,
                          bool transformLocal = false, LoopType loop = LoopType::None);
  static Tween& PositionY(SceneObject& object, TweenStyle style, float from, float to, float duration,
                          bool transformLocal = false, LoopType loop = LoopType::None);
  static Tween& PositionZ(SceneObject& object, TweenStyle style, float from, float to, float duration,
                          bool transformLocal = false, LoopType loop = LoopType::None);

  static Tween& ScaleX(SceneObject& object, TweenStyle style, float from, float to, float duration,
                       LoopType loop = LoopType::None);
  static Tween& ScaleY(SceneObject& object, TweenStyle style, float from, float to, float duration,
                       LoopType loop = LoopType::None);
  static Tween& ScaleZ(SceneObject& object, TweenStyle style, float from, float to, float duration,
                       LoopType loop = LoopType::None);

  static Tween& RotateAround(SceneObject& object, TweenStyle style, Vec3 center, Vec3 about, float angle,
                             float duration, LoopType loop = LoopType::None);
  /// About wherever `center` is at each moment.
  static Tween& RotateAround(SceneObject& object, TweenStyle style, SceneObject& center, Vec3 about,
                             float angle, float duration, LoopType loop = LoopType::None);
  /// Moves the point that the object's rotation turns about.
  Tween& TweenRotationPoint(TweenStyle style, Vec3 from, Vec3 to, float milliseconds,
                            LoopType loop = LoopType::None);

  static Tween& Colour(Image& image, TweenStyle style, Color from, Color to, float duration,
                       LoopType loop = LoopType::None);
  static Tween& Colour(Text& text, TweenStyle style, Color from, Color to, float duration,
                       LoopType loop = LoopType::None);
  static Tween& Colour(Renderer& renderer, TweenStyle style, Color from, Color to, float duration,
                       LoopType loop = LoopType::None);

  static Ref<Tween> GetTween(const SceneObject& obj, TweenType type);
  static void RemoveTween(const SceneObject& obj, TweenType type);

  /// Called at the end of every run, of a looping tween too.
  Tween& SetFinishCallback(OnTweenFinished callback, Bundle bundle = {});
  /// Makes an x or y position that is not local the anchored position of the object's canvas rectangle.
  Tween& SetUseRectTransform(bool use);

  /// Starts again from the first value.
  void Reset();
  /// Starts again from the last value, heading back.
  void Reverse();
  void SetToValue() { Apply(1); }
  /// Starts the clock now.
  void SetTimes();
  void DestroyTween();

 private:
  static Tween& CreateTween(SceneObject& object, TweenType type, TweenStyle style, float from, float to,
                            float duration, bool local, LoopType loop);
  static Tween& CreateColourTween(SceneObject& object, TweenType type, TweenStyle style, Color from, Color to,
                                  float duration, LoopType loop);

  void OnStart() override { SetTimes(); }
  void OnFrame() override;
  void Finish();
  /// Poses the object for an eased share of the way.
  void Apply(float share);
  void SetPosition(int coordinate, float value);
  void SetScale(int coordinate, float value);
  void TurnTo(float angle);
  void MoveRotationPoint(Vec3 position);

  TweenType tweenType = TweenType::PositionX;
  TweenStyle tweenStyle = TweenStyle::Linear;
  LoopType loopType = LoopType::None;
  float duration = 0;
  double startTime = 0;
  double endTime = 0;
  float fromValue = 0;
  float toValue = 0;
  bool useLocal = false;
  bool useRectTransform = false;

  Vec3 point{0};
  Ref<SceneObject> pointT;
  Vec3 axis = kForward;
  float angleSoFar = 0;
  Vec3 fromPoint{0}, toPoint{0};
  Color fromColour, toColour;

  OnTweenFinished finishCallback;
  Bundle bundleObjects;
  bool isDestroyed = false;
};

}  // namespace zorva
