/*
 * Gathers the boxes and buttons asked for during a frame into one list, which a draw root paints
 * in the order of the calls. `BeginFrame` has to come before those calls, as it empties the list
 * and notes where a press began. Buttons keep no state: each call compares that position and the
 * pointer's with its rectangle, and reports a click in the frame of the release. Areas are given
 * with y running down from the top, and are flipped on entry.
 */
#include "platform/immediate_gui.h"

#include <limits>

#include "platform/device.h"
#include "platform/graphics/painter.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace zorva {
namespace {

constexpr Color kBoxColor = Color::Hex(0x2f3566, 0.92f);
constexpr Color kButtonColor = Color::Hex(0x0a8078);
constexpr Color kHeldButtonColor = Color::Hex(0x075c56);
constexpr Vec2 kPadding{6, 2};
constexpr TextStyle kButtonStyle{.size = 16, .shrinkToFit = true};
constexpr TextStyle kBoxStyle{.size = 16, .vertical = Align::Start, .shrinkToFit = true};

struct Control {
  Rect area;  ///< In screen pixels.
  Color background = kClear;
  std::string text;
  TextStyle style;
  TexturePtr texture;
};

/// White, with round corners that keep their size.
Sprite RoundedPlate() {
  Sprite plate =
      Sprite::Of(Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
      <rect width="24" height="24" rx="8" fill="#fff"/></svg>)"));
  // The border of 9 takes in the whole corner radius of 8, so stretching the middle slices leaves
  // the corners round.
  plate.border = Border::All(9);
  return plate;
}

/// Holds the controls of this frame and draws them. It is only made once a scene has some.
class ImmediateGuiLayer : public DrawRoot {
 public:
  std::vector<Control> controls;

  ImmediateGuiLayer() { sortingOrder = std::numeric_limits<int>::max(); }

  const Camera* SortedWith() const override { return nullptr; }

  void DrawTree(Painter& painter) override {
    for (const Control& control : controls) {
      // The text keeps clear of the edges: an area of 100 by 30 leaves it 88 by 26. Background and
      // texture use the full area.
      const Rect inside{control.area.min + kPadding, control.area.size - 2.0f * kPadding};
      if (control.background.a > 0) painter.DrawSliced(plate_, control.area, control.background);
      if (control.texture) painter.DrawSprite(Sprite::Of(control.texture), control.area, kWhite);
      if (!control.text.empty()) painter.DrawText(control.text, control.style, inside, kWhite);
    }
  }

 private:
  Sprite plate_ = RoundedPlate();
};

struct GuiState {
  Ref<ImmediateGuiLayer> layer;
  // It starts off the screen, so that no button within the screen is aimed at before the first
  // press.
  Vec2 pressPosition{-1};
};

// On a display 1080 high, an area at (10, 20) of 100 by 30 ends 50 below the top, so its lower
// edge lies at y = 1030.
Rect OnScreen(const Rect& area) { return {{area.min.x, float(Display::Height()) - area.Max().y}, area.size}; }

void Show(Control control) {
  Ref<ImmediateGuiLayer>& layer = RunState<GuiState>().layer;
  // The layer is made for the first control, and again if the old one has been destroyed.
  if (!layer) layer = SceneObject::Create("ImmediateGui").Add<ImmediateGuiLayer>();
  layer->controls.push_back(std::move(control));
}

// Both ends of the press must lie in the area, so sliding onto a button, or off it before letting
// go, does not click.
bool ShowButton(Control button) {
  const bool isAimedAt = button.area.Contains(RunState<GuiState>().pressPosition) &&
                         button.area.Contains(Input::PointerPosition());
  // A picture is the whole of its button's look.
  if (!button.texture)
    button.background = isAimedAt && Input::PointerHeld() ? kHeldButtonColor : kButtonColor;
  Show(std::move(button));
  return isAimedAt && Input::PointerUp();
}

}  // namespace

void ImmediateGui::Box(const Rect& area, std::string_view text) {
  Show({OnScreen(area), kBoxColor, std::string(text), kBoxStyle});
}

Vec2 ImmediateGui::BoxSize(std::string_view text, float maxWidth) {
  // A limit of 200 leaves 188 for the text, and the padding is added back afterwards. The minimum
  // of 1 matters because a width of 0 means no wrapping, which a very narrow limit must not turn
  // into.
  const float lineWidth = maxWidth > 0 ? std::max(maxWidth - 2 * kPadding.x, 1.0f) : 0;
  return MeasureText(text, kBoxStyle, lineWidth) + 2.0f * kPadding;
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
  // The position outlasts the frame, since the release that it is compared with may come much
  // later.
  if (Input::PointerDown()) state.pressPosition = Input::PointerPosition();
}

}  // namespace zorva
