#pragma once

#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics.h"

namespace zorva {

/// A control that the pointer can press and the keys can focus. It needs a graphic that is a raycast target,
/// on its object or below.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  /// Drawn darker while pressed or hovered and faded while not interactable; its own colour is not changed.
  Ref<Graphic> targetGraphic;
  /// Shrinks a little while pressed, whatever the time scale.
  Ref<SceneObject> pressVisual;
  /// On while the control visibly has the focus.
  Ref<SceneObject> focusRing;
  /// False for what only the pointer should reach.
  bool focusable = true;
  /// Of the reachable controls, the highest gets the focus when none has it.
  int focusPriority = 0;
  /// Answers for `OnMove`, where a subclass would be too much.
  std::function<bool(Vec2i)> onMove;

  /// Counts the canvas groups above it too.
  bool IsInteractable() const;

  /// Return or the pad's first button, while focused. By default a click for the object's handlers.
  virtual void OnSubmit();
  /// An arrow while focused; true when the control used it and the focus should stay.
  virtual bool OnMove(Vec2i direction) { return onMove && onMove(direction); }

  /// How far the control has given under a press, from 0 to 1.
  float PressDepth() const;
  /// What the colour of `targetGraphic` is multiplied by.
  Color Tint() const;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class FocusNavigator;
  friend class PointerRouter;

  void SetPressed(bool pressed);
  /// The look of a press that is over at once.
  void Flash();

  bool hovered_ = false;
  bool pressed_ = false;
  float depthAtChange_ = 0;
  float changeTime_ = 0;
};

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClicked(const CanvasPointer&) override;
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  /// On exactly while the toggle is on, and while it is off.
  Ref<SceneObject> onVisual, offVisual;
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool IsOn() const;
  /// Raises `onValueChanged` when that changes it.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClicked(const CanvasPointer&) override;

 private:
  void OnActivated() override;
  void OnStart() override { ShowState(); }

  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
};

/// Of the toggles below its object that name it, one is on.
class ToggleGroup : public Component {
 public:
  /// In hierarchy order.
  std::vector<Ref<Toggle>> Toggles() const;
};

/// A value between two limits, shown from left to right.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Stretched, and moved, across the width of their parents.
  Ref<RectTransform> fill, handle;
  Event<float> onValueChanged;

  float Value() const;
  /// From 0 to 1; 0 when the limits leave no room.
  float NormalizedValue() const;
  /// Limits the value and raises `onValueChanged` when that changes it.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  bool TakesDrags() const override { return true; }
  void OnPointerPressed(const CanvasPointer& pointer) override { MoveTo(pointer.position); }
  void OnDragMoved(const CanvasPointer& pointer) override { MoveTo(pointer.position); }
  /// A slider has nothing to press.
  void OnSubmit() override {}
  bool OnMove(Vec2i direction) override;

 private:
  void OnActivated() override;
  void OnLateFrame() override { ShowValue(); }

  float Limited(float value) const;
  void MoveTo(Vec2 screenPoint);
  void ShowValue();

  float value_ = 0;
};

}  // namespace zorva
