#pragma once

#include "platform/canvas.h"
#include "support/scene_test.h"

namespace zorva {

MATCHER_P(IsNear, expected, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), expected) < 0.5f;
}

/// Writes down what happens on its object.
class PointerDiary : public Component, public PointerHandler {
 public:
  std::string Take() { return std::exchange(entries_, {}); }

  void OnPointerEntered(const CanvasPointer&) override { entries_ += "enter "; }
  void OnPointerExited(const CanvasPointer&) override { entries_ += "exit "; }
  void OnPointerPressed(const CanvasPointer&) override { entries_ += "press "; }
  void OnPointerLifted(const CanvasPointer&) override { entries_ += "lift "; }
  void OnPointerClicked(const CanvasPointer&) override { entries_ += "click "; }

 private:
  std::string entries_;
};

/// A canvas whose units are the pixels of a 540 x 960 screen, and things placed from its lower-left corner.
class CanvasTest : public SceneTest {
 protected:
  static SceneObject& NewCanvas() { return SceneObject::Create("Canvas").Add<Canvas>().Object(); }
  static RectTransform& RectOf(const SceneObject& object) { return *object.GetComponent<RectTransform>(); }

  static SceneObject& Box(SceneObject& parent, std::string name, Rect area) {
    auto& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>().Place(Vec2(0), area.min, area.size);
    return box;
  }
  static SceneObject& Solid(SceneObject& parent, std::string name, Rect area = {{0, 0}, {540, 960}}) {
    auto& box = Box(parent, std::move(name), area);
    box.Add<Image>().raycastTarget = true;
    return box;
  }
  /// Its clicks are listed in `clicked`.
  Button& AddButton(SceneObject& parent, const std::string& name, Vec2 corner, int priority = 0) {
    auto& button = Solid(parent, name, {corner, {100, 50}}).Add<Button>();
    button.focusPriority = priority;
    button.focusRing = button.Object().AddChild("Ring");
    button.focusRing->SetActive(false);
    button.onClick.Add(button, [this, name] { clicked.push_back(name); });
    return button;
  }
  /// A window of 300 x 300 at (100, 300) on ten rows of 100, named from "Row0" at the top.
  ScrollView& AddList() {
    auto& view = Solid(root, "List", {{100, 300}, {300, 300}}).Add<ScrollView>();
    view.Object().Add<RectMask>();
    auto& content = view.Object().AddChild("Content");
    view.content = content.Add<RectTransform>().Place({0.5f, 1}, Vec2(0), {300, 1000});
    for (int i = 0; i < 10; ++i) AddButton(content, fmt::format("Row{}", i), {100, 925 - 100 * i});
    return view;
  }

  SceneObject& root = NewCanvas();
  std::vector<std::string> clicked;
};

}  // namespace zorva
