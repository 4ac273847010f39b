/*
 * Sizes and moves the active children of a layout object, as a grid or as a stack. A group joins a
 * shared list when it is activated and arranges itself at once; ArrangeAll later walks that list
 * from its end. Both layouts turn their own rectangle into centre points and leave the moving to
 * CenterAt.
 */
#include "platform/canvas/layout.h"

#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

struct ActiveGroups {
  std::vector<LayoutGroup*> groups;
};

std::vector<RectTransform*> ActiveChildren(const SceneObject& object) {
  std::vector<RectTransform*> children;
  children.reserve(object.ChildList().size());
  for (SceneObject* child : object.ChildList()) {
    if (auto* rect = child->IsActiveSelf() ? child->As<RectTransform>() : nullptr) children.push_back(rect);
  }
  return children;
}

/// Moves the object itself, so that the child's anchors and pivot stay as they were authored.
void CenterAt(RectTransform& child, Vec2 center) {
  SceneObject& object = child.Object();
  // The rectangle is relative to the pivot, so this turns a centre into a pivot position: pivot 0
  // and width 100 put the pivot 50 left of the centre.
  const Vec3 position(center - child.LocalRect().Center(), object.LocalPosition().z);
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

}  // namespace

void LayoutGroup::ArrangeAll() {
  // Backwards, because a group inside another is the younger one and the outer needs its size.
  const std::vector<LayoutGroup*>& groups = RunState<ActiveGroups>().groups;
  for (size_t i = groups.size(); i-- > 0;) {
    // Checked again because an Arrange that shortens the list would leave the index past its end.
    if (i < groups.size()) Guarded(groups[i], [&] { groups[i]->Arrange(); });
  }
}

void LayoutGroup::OnActivated() {
  RunState<ActiveGroups>().groups.push_back(this);
  Arrange();
}

void LayoutGroup::OnDeactivated() { std::erase(RunState<ActiveGroups>().groups, this); }

void GridLayout::Arrange() {
  const auto* own = Object().As<RectTransform>();
  if (!own) return;

  const Rect area = own->LocalRect();
  // At least one column, or the division and remainder below would be by zero.
  const int columns = std::max(columnCount, 1);
  const Vec2 step = cellSize + spacing;
  // The middle of the top left cell: four columns with a step of 110 start 165 left of the centre.
  const Vec2 first(area.Center().x - step.x * float(columns - 1) / 2,
                   area.Max().y - topPadding - cellSize.y / 2);
  int index = 0;
  for (RectTransform* child : ActiveChildren(Object())) {
    if (child->Size() != cellSize) {
      child->SetWidth(cellSize.x);
      child->SetHeight(cellSize.y);
    }
    // Rows go down while y goes up: with 4 columns, index 5 lands in column 1, one step below the
    // first row.
    CenterAt(*child, first + step * Vec2(index % columns, -(index / columns)));
    ++index;
  }
}

void StackLayout::Arrange() {
  auto* own = Object().As<RectTransform>();
  if (!own) return;

  const bool isRow = axis == Axis::Horizontal;
  const auto lengthOf = [isRow](const RectTransform* rect) {
    return isRow ? rect->Size().x : rect->Size().y;
  };
  const std::vector<RectTransform*> children = ActiveChildren(Object());
  // Without children, size() - 1 would wrap around to a huge number.
  float length = children.empty() ? 0 : spacing * float(children.size() - 1);
  for (const RectTransform* child : children) length += lengthOf(child);

  if (fitsContent && isRow) own->SetWidth(length + 2 * padding);
  if (fitsContent && !isRow) own->SetHeight(length + 2 * padding);

  const Vec2 direction = isRow ? Vec2(1, 0) : Vec2(0, -1);
  // Read after the resize, which shifts the centre unless the pivot is in the middle.
  const Vec2 center = own->LocalRect().Center();
  // Three children of 50 with a spacing of 10 are 170 long, so they start at -85 and their centres
  // are -60, 0 and 60.
  float start = -length / 2;
  for (RectTransform* child : children) {
    const float childLength = lengthOf(child);
    CenterAt(*child, center + direction * (start + childLength / 2));
    start += childLength + spacing;
  }
}

}  // namespace zorva
