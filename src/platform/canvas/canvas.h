#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/layout.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"

namespace zorva {

class CanvasScaler;

/// The root of a tree of rectangles that covers the screen. Its world units are screen pixels, and it is
/// drawn in hierarchy order. A canvas inside another only changes the order in which its part is drawn.
class Canvas : public DrawRoot {
 public:
  /// With a camera, the canvas is sorted among that camera's sprites.
  Ref<Camera> worldCamera;
  /// For a canvas inside another: draw at its own sorting layer and order.
  bool overrideSorting = false;

  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;
  /// Lays every canvas out now instead of before the next drawing.
  static void ForceUpdateAll();
  /// The active canvases that are sorted on their own, from the front to the back.
  static std::vector<Canvas*> FrontToBack();

  /// False for a canvas that is drawn as a part of the one around it.
  bool IsSortedAlone() const { return overrideSorting || !Outer(); }

  const Camera* SortedWith() const override;
  void DrawTree(Painter& painter) override;

 private:
  friend class CanvasScaler;
  friend class EventSystem;
  friend class RectTransform;

  void OnAttached() override;
  void OnReparented(Keep) override { Fit(); }
  void OnActivated() override;
  void OnDeactivated() override;

  /// The nearest canvas around this one.
  Ref<Canvas> Outer() const;
  /// Makes an outermost canvas cover the screen, and hands an inner one back to its anchors.
  void Fit();
  static void FitAll();

  Ref<RectTransform> rect_;
  Ref<CanvasScaler> scaler_;
};

/// Scales the canvas on its object with the screen.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  /// 0 follows the screen's width, 1 its height.
  float matchWidthOrHeight = 1;
  /// Never scales so far up that the reference rectangle would not fit on the screen.
  bool keepsReferenceInView = true;

  /// Screen pixels to a canvas unit on a screen of that size.
  float ScaleFor(Vec2 screenSize) const;

 private:
  void OnAttached() override;
};

/// Fades or disables everything from its object down.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Clips the drawing of everything below its object, and the pointer, to its rectangle.
class RectMask : public Component {};

struct CanvasPointer {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
};

/// A component that is told of the pointer on its object or on a graphic below it. Presses and clicks go to
/// the nearest object with a handler that `TakesPresses`, drags to the nearest with one that `TakesDrags`;
/// all the handlers of that object are told. A drag that another object takes cancels the click.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPresses() const { return true; }
  virtual bool TakesDrags() const { return false; }

  virtual void OnPointerEntered(const CanvasPointer&) {}
  virtual void OnPointerExited(const CanvasPointer&) {}
  virtual void OnPointerPressed(const CanvasPointer&) {}
  virtual void OnPointerLifted(const CanvasPointer&) {}
  virtual void OnPointerClicked(const CanvasPointer&) {}
  /// A press that would become a drag of this object if it moved far enough.
  virtual void OnDragPossible(const CanvasPointer&) {}
  virtual void OnDragBegun(const CanvasPointer&) {}
  virtual void OnDragMoved(const CanvasPointer&) {}
  virtual void OnDragEnded(const CanvasPointer&) {}
  /// Goes to every handler from the graphic under the pointer upwards.
  virtual void OnWheel(Vec2 /*notches*/) {}
};

class Selectable;

/// Hands the pointer, the keys and the pad to the canvases.
///
/// The focus needs no wiring: arrows move it to the nearest control in that direction that a pointer could
/// reach, so whatever covers the screen also captures the keys. It shows from the first key on and hides
/// when the pointer is used.
class EventSystem {
 public:
  /// How far a press must move, in pixels, to become a drag.
  static void SetDragThreshold(int pixels);

  /// The frontmost graphic's object that takes the pointer at that screen point.
  static Ref<SceneObject> HitTest(Vec2 screenPoint);
  /// A screen point at which a press would reach the object's own handlers.
  static std::optional<Vec2> ReachablePoint(const SceneObject& object);

  static Ref<Selectable> Focused();
  static void Focus(const Ref<Selectable>& control);

  /// Hands out this frame's input. The app calls it once a frame.
  static void Dispatch();
};

}  // namespace zorva
