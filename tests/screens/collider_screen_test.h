#pragma once

#include "content/sounds.h"
#include "content/theme.h"
#include "foundation/util.h"
#include "platform/physics2d.h"
#include "screens/buttons/generic_button.h"
#include "screens/screen_controller.h"
#include "support/scene_test.h"

namespace zorva {

/// A screen that notes what its buttons report.
class RecordingScreen : public ScreenController {
 public:
  std::vector<std::string> reports;
  std::function<void(GenericButton&)> onClick;
  bool takesLeftMoves = false;

  std::vector<std::string> Take() { return std::exchange(reports, {}); }

  void HandleButtonPreClick(GenericButton& button) override { reports.push_back("pre " + button.Name()); }
  void HandleButtonClick(GenericButton& button) override {
    reports.push_back(button.Name());
    if (onClick) onClick(button);
  }
  bool HandleTabbingLeft(GenericButton&) override { return takesLeftMoves; }
};

/// A scene for collider buttons: the sound players, a screen, and a view of 9 by 16 units, 60 pixels each.
class ColliderScreenTest : public SceneTest {
 protected:
  ColliderScreenTest() {
    Build([&] {
      content::SoundPlayers();
      theme::MainCamera(8);
      auto& object = SceneObject::Create("ScreenController");
      screen = object.Add<RecordingScreen>();
      object.Add<Util>();
    });
  }

  /// Two units wide and one high, with a highlighter and a pressed look. To be called inside `Build`.
  template <class T = GenericButton>
  T& AddButton(std::string name, Vec2 position = Vec2(0), Ref<SceneObject> parent = nullptr) {
    auto& object = (parent ? *parent : screen->Object()).AddChild(std::move(name), {position, -0.1f});
    object.AddChild("Highlighter");
    object.AddChild("DownState");
    object.Add<BoxCollider2D>(Vec2(2, 1));
    return object.Add<T>();
  }

  static Vec2 At(Vec2 worldPoint) { return Camera::Main()->WorldToScreenPoint({worldPoint, 0}); }
  static bool Shows(const Component& owner, std::string_view layer) {
    return owner.Object().FindChild(layer)->IsActiveSelf();
  }

  Ref<RecordingScreen> screen;
};

}  // namespace zorva
