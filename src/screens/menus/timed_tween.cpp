/*
 * Moves one value, point or colour of a scene object from a first value to a last one as time
 * passes. The static factories find or add the component and fill in its fields without posing the
 * object. Each frame, OnFrame turns the elapsed time into an eased share and hands it to Apply,
 * which sets the property. When the time is up, Finish ends, restarts or turns round the run and
 * then calls the callback. A moving rotation centre is a second tween that writes into the
 * rotation on the same object.
 */
#include "screens/menus/timed_tween.h"

#include "foundation/utilities.h"
#include "platform/tween.h"
#include "screens/animation/with_axis.h"

namespace zorva {
namespace {

constexpr int kX = 0, kY = 1, kZ = 2;

Ease EaseOf(Tween::TweenStyle style) {
  if (style == Tween::TweenStyle::EaseIn) return Ease::InCubic;
  return style == Tween::TweenStyle::EaseOut ? Ease::OutCubic : Ease::Linear;
}

}  // namespace

Tween& Tween::CreateTween(SceneObject& object, TweenType type, TweenStyle style, float from, float to,
                          float duration, bool local, LoopType loop) {
  // Only the fields set below change, so a reused tween also keeps its callback, useRectTransform
  // and angleSoFar. A new tween gets its clock from OnStart; a reused one needs Reset or SetTimes
  // to start over.
  const auto running = GetTween(object, type);
  Tween& tween = running ? *running : object.Add<Tween>();
  tween.tweenType = type;
  tween.tweenStyle = style;
  tween.fromValue = from;
  tween.toValue = to;
  tween.duration = duration;
  tween.useLocal = local;
  tween.loopType = loop;
  return tween;
}

Tween& Tween::PositionX(SceneObject& object, TweenStyle style, float from, float to, float duration,
                        bool transformLocal, LoopType loop) {
  return CreateTween(object, TweenType::PositionX, style, from, to, duration, transformLocal, loop);
}

Tween& Tween::PositionY(SceneObject& object, TweenStyle style, float from, float to, float duration,
                        bool transformLocal, LoopType loop) {
  return CreateTween(object, TweenType::PositionY, style, from, to, duration, transformLocal, loop);
}

Tween& Tween::PositionZ(SceneObject& object, TweenStyle style, float from, float to, float duration,
                        bool transformLocal, LoopType loop) {
  return CreateTween(object, TweenType::PositionZ, style, from, to, duration, transformLocal, loop);
}

Tween& Tween::ScaleX(SceneObject& object, TweenStyle style, float from, float to, float duration,
                     LoopType loop) {
  return CreateTween(object, TweenType::ScaleX, style, from, to, duration, true, loop);
}

Tween& Tween::ScaleY(SceneObject& object, TweenStyle style, float from, float to, float duration,
                     LoopType loop) {
  return CreateTween(object, TweenType::ScaleY, style, from, to, duration, true, loop);
}

Tween& Tween::ScaleZ(SceneObject& object, TweenStyle style, float from, float to, float duration,
                     LoopType loop) {
  return CreateTween(object, TweenType::ScaleZ, style, from, to, duration, true, loop);
}

Tween& Tween::RotateAround(SceneObject& object, TweenStyle style, Vec3 center, Vec3 about, float angle,
                           float duration, LoopType loop) {
  Tween& tween = CreateTween(object, TweenType::Rotation, style, 0, angle, duration, false, loop);
  tween.point = center;
  // TurnTo prefers pointT to point, so a reused rotation would go on following its earlier centre
  // object if this were not cleared.
  tween.pointT = nullptr;
  tween.axis = about;
  return tween;
}

Tween& Tween::RotateAround(SceneObject& object, TweenStyle style, SceneObject& center, Vec3 about,
                           float angle, float duration, LoopType loop) {
  Tween& tween = RotateAround(object, style, center.Position(), about, angle, duration, loop);
  // Must come after the call above, which clears pointT.
  tween.pointT = center;
  return tween;
}

Tween& Tween::TweenRotationPoint(TweenStyle style, Vec3 from, Vec3 to, float milliseconds, LoopType loop) {
  // This becomes a second tween beside the rotation. The 0 and 1 go unused, because Apply blends
  // fromPoint and toPoint by the share itself.
  Tween& tween = CreateTween(Object(), TweenType::RotationPoint, style, 0, 1, milliseconds, false, loop);
  tween.fromPoint = from;
  tween.toPoint = to;
  return tween;
}

Tween& Tween::CreateColourTween(SceneObject& object, TweenType type, TweenStyle style, Color from, Color to,
                                float duration, LoopType loop) {
  Tween& tween = CreateTween(object, type, style, 0, 1, duration, false, loop);
  tween.fromColour = from;
  tween.toColour = to;
  return tween;
}

Tween& Tween::Colour(Image& image, TweenStyle style, Color from, Color to, float duration, LoopType loop) {
  return CreateColourTween(image.Object(), TweenType::ColourImage, style, from, to, duration, loop);
}

Tween& Tween::Colour(Text& text, TweenStyle style, Color from, Color to, float duration, LoopType loop) {
  return CreateColourTween(text.Object(), TweenType::ColourText, style, from, to, duration, loop);
}

Tween& Tween::Colour(Renderer& renderer, TweenStyle style, Color from, Color to, float duration,
                     LoopType loop) {
  return CreateColourTween(renderer.Object(), TweenType::ColourMaterial, style, from, to, duration, loop);
}

// Passes over tweens that DestroyTween has marked, so CreateTween does not reuse one that is being
// removed. Null if there is none.
Ref<Tween> Tween::GetTween(const SceneObject& obj, TweenType type) {
  for (const auto& tween : obj.GetComponents<Tween>()) {
    if (tween->tweenType == type && !tween->isDestroyed) return tween;
  }
  return nullptr;
}

// Stops the tween where it is: the last value is not applied and the callback is not called.
void Tween::RemoveTween(const SceneObject& obj, TweenType type) {
  if (const auto tween = GetTween(obj, type)) tween->DestroyTween();
}

Tween& Tween::SetFinishCallback(OnTweenFinished callback, Bundle bundle) {
  finishCallback = std::move(callback);
  bundleObjects = std::move(bundle);
  return *this;
}

Tween& Tween::SetUseRectTransform(bool use) {
  useRectTransform = use;
  return *this;
}

void Tween::SetTimes() {
  startTime = Utilities::SystemTimeInMilliseconds();
  endTime = startTime + duration;
}

void Tween::Reset() {
  SetTimes();
  Apply(0);
}

void Tween::Reverse() {
  SetTimes();
  // Comes before the swaps so that the new run begins where the old one ended: 0 to 10 is posed at
  // 10, then runs from 10 to 0. After the swaps, this call would jump to 0 instead.
  SetToValue();
  std::swap(fromValue, toValue);
  std::swap(fromPoint, toPoint);
  std::swap(fromColour, toColour);
}

void Tween::DestroyTween() {
  isDestroyed = true;
  Destroy(Ref<Component>(this));
}

void Tween::OnFrame() {
  if (isDestroyed) return;
  const double now = Utilities::SystemTimeInMilliseconds();
  // A duration of zero or less ends the run here, before the division below.
  if (now >= endTime || duration <= 0) {
    Finish();
  } else {
    // The subtraction is done in double, since a float can't hold a large millisecond count
    // exactly. Started at 1000 with a duration of 500, the share at 1250 is 0.5, which EaseIn
    // turns into 0.125.
    Apply(Evaluate(EaseOf(tweenStyle), Clamp01(float((now - startTime) / duration))));
  }
}

void Tween::Finish() {
  // The tween is marked destroyed or set up for its next run before the callback is called. A
  // callback that asks for the same type therefore gets a new tween after None, but this one again
  // in a loop.
  switch (loopType) {
    case LoopType::None:
      SetToValue();
      DestroyTween();
      break;
    case LoopType::Reset:
      Reset();
      break;
    case LoopType::Reverse:
      Reverse();
      break;
  }
  // A copy, because the callback may set another.
  if (const OnTweenFinished callback = finishCallback) callback(Object(), bundleObjects);
}

// The share is already eased. The colour cases need the Image, Text or Renderer to stay on the
// object for as long as the tween runs.
void Tween::Apply(float share) {
  const float value = std::lerp(fromValue, toValue, share);
  const Color colour = Lerp(fromColour, toColour, share);
  switch (tweenType) {
    case TweenType::PositionX:
      return SetPosition(kX, value);
    case TweenType::PositionY:
      return SetPosition(kY, value);
    case TweenType::PositionZ:
      return SetPosition(kZ, value);
    case TweenType::ScaleX:
      return SetScale(kX, value);
    case TweenType::ScaleY:
      return SetScale(kY, value);
    case TweenType::ScaleZ:
      return SetScale(kZ, value);
    case TweenType::Rotation:
      return TurnTo(value);
    case TweenType::RotationPoint:
      return MoveRotationPoint(Lerp(fromPoint, toPoint, share));
    case TweenType::ColourImage:
      GetComponent<Image>()->color = colour;
      return;
    case TweenType::ColourText:
      GetComponent<Text>()->color = colour;
      return;
    case TweenType::ColourMaterial:
      return GetComponent<Renderer>()->OwnMaterial().SetMainColor(colour);
  }
}

// Local wins over useRectTransform, and z goes to the world position even with useRectTransform.
// The current position is read anew and one coordinate replaced, so an X and a Y tween can run
// side by side.
void Tween::SetPosition(int coordinate, float value) {
  if (useLocal) {
    Object().SetLocalPosition(WithAxis(Object().LocalPosition(), coordinate, value));
  } else if (useRectTransform && coordinate != kZ) {
    RectTransform& rect = *GetComponent<RectTransform>();
    rect.SetAnchoredPosition(WithAxis(rect.AnchoredPosition(), coordinate, value));
  } else {
    Object().SetPosition(WithAxis(Object().Position(), coordinate, value));
  }
}

void Tween::SetScale(int coordinate, float value) {
  Object().SetLocalScale(WithAxis(Object().LocalScale(), coordinate, value));
}

// RotateAround takes a relative turn, so only the change since the last call is passed. Values of
// 30 and then 45 turn by 30 and then 15; going back to 0 turns by -45.
void Tween::TurnTo(float angle) {
  Object().RotateAround(pointT ? pointT->Position() : point, axis, angle - angleSoFar);
  angleSoFar = angle;
}

// Once the object has no rotation left, there is nothing to move and this tween removes itself.
void Tween::MoveRotationPoint(Vec3 position) {
  if (const auto rotation = GetTween(Object(), TweenType::Rotation)) {
    rotation->point = position;
  } else {
    DestroyTween();
  }
}

}  // namespace zorva
