/*
 * Creates the objects that the other builders stand on: boxes, stacks, sheets, scroll windows and
 * painted surfaces. The containers are made by `Box`, which adds the child to `ContentOf(parent)`,
 * so a `ContentSlot` redirects all of them alike. Sizes are worked out by `InnerWidth` at the time
 * of building, so a container needs its width and padding before anything is added to it.
 */
#include "content/theme/layout.h"

#include "content/art.h"

namespace zorva::theme {
namespace {

/// How much of a raised thing's side shows under its face.
constexpr float kLip = 10;

/// A row that is also as tall as its tallest child.
class RowLayout : public StackLayout {
 public:
  /// The width that the row's parent has for it.
  float room = 0;

  // The height is set before the base class arranges the children, so that they are placed in a
  // row of its final height. Inactive children don't count, and a row without active ones gets
  // height 0.
  void Arrange() override {
    float height = 0;
    for (const SceneObject* child : Object().ChildList()) {
      const auto* rect = child->As<RectTransform>();
      if (rect && child->IsActiveSelf()) height = std::max(height, rect->Size().y);
    }
    RectOf(Object()).SetHeight(height);
    StackLayout::Arrange();
  }
};

SceneObject& PaddedColumn(SceneObject& parent, std::string name, float spacing, float padding) {
  auto& column = Box(parent, std::move(name), {InnerWidth(parent), 0});
  auto& stack = column.Add<StackLayout>();
  stack.spacing = spacing;
  stack.padding = padding;
  stack.fitsContent = true;
  return column;
}

}  // namespace

// Follows slots until an object has none, so slots may be nested but must not form a circle.
SceneObject& ContentOf(SceneObject& container) {
  const auto* slot = container.As<ContentSlot>();
  return slot ? ContentOf(*slot->content) : container;
}

// Follows a single mark, unlike `ContentOf`. A part without a mark is its own whole.
SceneObject& Whole(const Component& part) {
  const auto* mark = part.Object().As<WidgetPart>();
  return mark ? *mark->whole : part.Object();
}

RectTransform& RectOf(SceneObject& object) { return *object.GetComponent<RectTransform>(); }

bool IsRow(SceneObject& container) { return ContentOf(container).As<RowLayout>() != nullptr; }

float InnerWidth(SceneObject& container) {
  SceneObject& content = ContentOf(container);
  // Rows come first, because a row is a `StackLayout` too and its rectangle starts at width 0.
  // Each child may take half of the room after one gap: (920 - 32) / 2 = 444.
  if (const auto* row = content.As<RowLayout>()) return (row->room - row->spacing) / 2;
  const auto* rect = content.As<RectTransform>();
  if (!rect) return kPanelWidth;
  const auto* stack = content.As<StackLayout>();
  // A panel 920 wide with a padding of 56 offers 808, and a card inside it 808 - 64 = 744. A page
  // 1080 wide is capped at 920.
  return std::min(rect->Size().x - (stack ? 2 * stack->padding : 0), kPanelWidth);
}

SceneObject& Box(SceneObject& parent, std::string name, Vec2 size) {
  auto& box = ContentOf(parent).AddChild(std::move(name));
  box.Add<RectTransform>().Place(kMiddle, Vec2(0), size);
  return box;
}

SceneObject& Layer(SceneObject& parent, std::string name) {
  auto& layer = Box(parent, std::move(name), Vec2(0));
  RectOf(layer).Stretch();
  return layer;
}

SceneObject& Column(SceneObject& parent, std::string name, float spacing) {
  return PaddedColumn(parent, std::move(name), spacing, 0);
}

SceneObject& Row(SceneObject& parent, std::string name, float spacing) {
  auto& row = Box(parent, std::move(name), Vec2(0));
  auto& layout = row.Add<RowLayout>();
  layout.axis = Axis::Horizontal;
  layout.spacing = spacing;
  layout.fitsContent = true;
  // Read once, so widening the parent later does not change it.
  layout.room = InnerWidth(parent);
  return row;
}

SceneObject& Panel(SceneObject& parent, std::string name) {
  auto& panel = PaddedColumn(parent, std::move(name), kSpaceM, kSpaceL);
  Fill(panel, kPaper).raycastTarget = true;
  return panel;
}

SceneObject& Card(SceneObject& parent, std::string name, Color tint) {
  auto& card = PaddedColumn(parent, std::move(name), kSpaceS, kSpaceM);
  Fill(card, tint);
  return card;
}

SceneObject& ScrollArea(SceneObject& parent, std::string name, float height) {
  auto& area = Box(parent, std::move(name), {InnerWidth(parent), height});
  area.Add<Image>(Sprite{}, kClear).raycastTarget = true;
  area.Add<RectMask>();
  // The padding leaves room for focus rings inside the mask.
  auto& content = Pin(PaddedColumn(area, "Content", kSpaceM, kSpaceS), kTop, Vec2(0));
  area.Add<ScrollView>().content = RectOf(content);
  // Added after the content column exists as a child of the area; from here on, builders given the
  // area add to that column.
  area.Add<ContentSlot>(content);
  return area;
}

// A square, so it works in columns and rows alike.
void Gap(SceneObject& parent, float length) { Box(parent, "Gap", Vec2(length)); }

Image& Fill(SceneObject& object, Color color, float radius) {
  auto& image = object.Add<Image>(art::Rounded(), color);
  // Scales the sprite's own corner radius to the one asked for; equal radii give 1.
  image.borderScale = radius / art::kRoundedRadius;
  return image;
}

Image& Raise(SceneObject& object, Color color, float radius) {
  auto& side = Layer(object, "Side");
  // Both corners move down by the same 10 units, so the side keeps the face's size and shows only
  // as a strip below it.
  RectOf(side).SetOffsets({0, -kLip}, {0, -kLip});
  Fill(side, Shade(color), radius);
  // Built after the side to cover it. Children added before this call would be covered as well.
  return Fill(Layer(object, "Face"), color, radius);
}

}  // namespace zorva::theme
