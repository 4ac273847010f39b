#include "platform/immediate_gui.h"

#include <limits>

#include "platform/device.h"
#include "platform/graphics/painter.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace zorva {
namespace {

constexpr Color kBoxColor = Color::Hex(0x10141f, 0.75f);
constexpr Color kButtonColor = Color::Hex(0x39425c, 0.95f);
constexpr Color kHeldButtonColor = Color::Hex(0x232a3d, 0.95f);
constexpr float kPadding = 3;
constexpr TextStyle kButtonStyle{.size = 16, .shrinkToFit = true};
constexpr TextStyle kBoxStyle{.size = 16, .vertical = Align::Start, .shrinkToFit = true};
constexpr TextStyle kLabelStyle{
    .size = 16, .horizontal = Align::Start, .vertical = Align::Start, .shrinkToFit = true};

struct Control {
  Rect area;  ///< In screen pixels.
  Color background = kClear;
  std::string text;
  TextStyle style;
  TexturePtr texture;
};

/// Holds the controls of this frame and draws them. It is only made once a scene has some.
class ImmediateGuiLayer : public DrawRoot {
 public:
  std::vector<Control> controls;

  ImmediateGuiLayer() { sortingOrder = std::numeric_limits<int>::max(); }

  const Camera* SortedWith() const override { return nullptr; }

  void DrawTree(Painter& painter) override {
    for (const Control& control : controls) {
      const Rect inside{control.area.min + kPadding, control.area.size - 2 * kPadding};
      if (control.background.a > 0) painter.FillRect(control.area, control.background);
      if (control.texture) painter.DrawSprite(Sprite::Of(control.texture), inside, kWhite);
      if (!control.text.empty()) painter.DrawText(control.text, control.style, inside, kWhite);
    }
  }
};

struct GuiState {
  Ref<ImmediateGuiLayer> layer;
  Vec2 pressPosition{-1};
};

Rect OnScreen(const Rect& area) { return {{area.min.x, float(Display::Height()) - area.Max().y}, area.size}; }

void Show(Control control) {
  Ref<ImmediateGuiLayer>& layer = RunState<GuiState>().layer;
  if (!layer) layer = SceneObject::Create("ImmediateGui").Add<ImmediateGuiLayer>();
  layer->controls.push_back(std::move(control));
}

bool ShowButton(Control button) {
  const bool isAimedAt = button.area.Contains(RunState<GuiState>().pressPosition) &&
                         button.area.Contains(Input::PointerPosition());
  button.background = isAimedAt && Input::PointerHeld() ? kHeldButtonColor : kButtonColor;
  Show(std::move(button));
  return isAimedAt && Input::PointerUp();
}

}  // namespace

void ImmediateGui::Box(const Rect& area, std::string_view text) {
  Show({OnScreen(area), kBoxColor, std::string(text), kBoxStyle});
}

void ImmediateGui::Label(const Rect& area, std::string_view text) {
  Show({OnScreen(area), kClear, std::string(text), kLabelStyle});
}

bool ImmediateGui::Button(const Rect& area, std::string_view text) {
  return ShowButton({.area = OnScreen(area), .text = std::string(text), .style = kButtonStyle});
}

bool ImmediateGui::Button(const Rect& area, const TexturePtr& texture) {
  return ShowButton({.area = OnScreen(area), .texture = texture});
}

void ImmediateGui::BeginFrame() {
  GuiState& state = RunState<GuiState>();
  if (state.layer) state.layer->controls.clear();
  if (Input::PointerDown()) state.pressPosition = Input::PointerPosition();
}

}  // namespace zorva
