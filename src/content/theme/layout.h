#pragma once

#include <string>

#include "content/theme/style.h"
#include "platform/canvas.h"

namespace zorva::theme {

// Containers.

/// A bare rectangle in the middle of `parent`, or next in its stack.
SceneObject& Box(SceneObject& parent, std::string name, Vec2 size);
/// Fills `parent`: one page of a screen, or a group that is switched on and off together.
SceneObject& Layer(SceneObject& parent, std::string name);
/// Stacks from the top and is as tall as its content.
SceneObject& Column(SceneObject& parent, std::string name = "Column", float spacing = kSpaceM);
/// Stacks from the left and is as large as its content. Text buttons in it are half as wide as in a column.
SceneObject& Row(SceneObject& parent, std::string name = "Row", float spacing = kSpaceM);
/// A column on a raised sheet of paper.
SceneObject& Panel(SceneObject& parent, std::string name);
/// A column on a flat tint, to group things inside a panel.
SceneObject& Card(SceneObject& parent, std::string name, Color tint = kMist);
/// A column that scrolls in a window of that height.
SceneObject& ScrollArea(SceneObject& parent, std::string name, float height);
/// Extra room in a stack.
void Gap(SceneObject& parent, float length = kSpaceS);

// Surfaces.

/// Paints the object's own rectangle, with round corners.
Image& Fill(SceneObject& object, Color color, float radius = kRadius);
/// Paints the object's rectangle as a raised face, by children that later ones cover. Returns the face.
Image& Raise(SceneObject& object, Color color, float radius = kRadius);

// The parts of a widget.

/// Sends what the builders add to its object on to an object inside it, such as a dialog's card.
class ContentSlot : public Component {
 public:
  explicit ContentSlot(SceneObject& inner) : content(inner) {}

  Ref<SceneObject> content;
};

/// Marks the part that a builder returned in place of the whole widget, such as a badge's text.
class WidgetPart : public Component {
 public:
  explicit WidgetPart(SceneObject& outer) : whole(outer) {}

  Ref<SceneObject> whole;
};

/// Where the builders put what is added to `container`.
SceneObject& ContentOf(SceneObject& container);
/// The outermost object of the widget that a builder returned.
SceneObject& Whole(const Component& part);
inline SceneObject& Whole(SceneObject& object) { return object; }
RectTransform& RectOf(SceneObject& object);
/// The width that something added to `container` may take.
float InnerWidth(SceneObject& container);
bool IsRow(SceneObject& container);

// Adjustments. Each takes what a builder returned and hands it on.

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Holds it to an edge or corner of its parent, `margin` inside. Along a centred axis the margin is ignored.
template <class Widget>
Widget& Pin(Widget& widget, Vec2 anchor, Vec2 margin = Vec2(kSpaceM)) {
  RectTransform& rect = RectOf(Whole(widget));
  rect.Place(anchor, (1.0f - 2.0f * anchor) * margin, rect.SizeDelta());
  return widget;
}

/// Moves it right and up from where it stands.
template <class Widget>
Widget& Nudge(Widget& widget, Vec2 offset) {
  RectTransform& rect = RectOf(Whole(widget));
  rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
  return widget;
}

template <class Widget>
Widget& Sized(Widget& widget, Vec2 size) {
  RectOf(Whole(widget)).SetSizeDelta(size);
  return widget;
}

/// Sets the width alone; for a container, before anything is added to it.
template <class Widget>
Widget& Wide(Widget& widget, float width) {
  RectOf(Whole(widget)).SetWidth(width);
  return widget;
}

template <class Widget>
Widget& Named(Widget& widget, std::string name) {
  Whole(widget).name = std::move(name);
  return widget;
}

/// It starts switched off.
template <class Widget>
Widget& Hidden(Widget& widget) {
  Whole(widget).SetActive(false);
  return widget;
}

}  // namespace zorva::theme
