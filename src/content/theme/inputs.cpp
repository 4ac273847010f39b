/*
 * Assembles the theme's switch, slider and progress bar from the layout and label helpers. Each
 * builder takes its width from the parent through `InnerWidth`, so the parent must have its final
 * width first. The switch's `Toggle` sits on the outer line itself, while the slider and the bar's
 * image sit on inner objects and carry a `WidgetPart`, so that `Pin` or `Hidden` on the returned
 * component moves or hides the whole widget.
 */
#include "content/theme/inputs.h"

#include "content/theme/buttons.h"

namespace zorva::theme {
namespace {

constexpr Vec2 kSwitchSize{140, 80};
constexpr float kKnobSize = 64;
constexpr float kBarHeight = 28;
constexpr float kRowIconSize = 72;

/// Clicks when the player, and not the game, flips the switch on its object.
class SwitchSound : public Component, public PointerHandler {
 public:
  void OnPointerClicked(const CanvasPointer&) override { PlayClick(); }
};

SceneObject& Knob(SceneObject& parent, Color color) {
  auto& knob = Box(parent, "Knob", Vec2(kKnobSize));
  knob.Add<Image>(art::Disc(), color);
  return knob;
}

// Builds one complete look of the switch. The two looks lie over each other on the track, and only
// the off side starts active.
SceneObject& SwitchSide(SceneObject& track, bool on) {
  auto& side = Layer(track, on ? "On" : "Off");
  Fill(side, on ? kTeal : Shade(kMist), kSwitchSize.y / 2);
  // The margin is (80 - 64) / 2 = 8. `Pin` turns it into +8 at the left edge and -8 at the right,
  // and drops it vertically because both anchors are centred there.
  auto& knob = Pin(Knob(side, kPaper), on ? kRightSide : kLeft, Vec2((kSwitchSize.y - kKnobSize) / 2));
  if (on) Symbol(knob, Icon::Check, kKnobSize * 0.7f, kTeal);
  side.SetActive(!on);
  return side;
}

// The image has no sprite and a clear colour: it is there to catch the pointer over the full touch
// height, even where nothing is drawn.
SceneObject& TouchArea(SceneObject& parent, std::string name, float width) {
  auto& area = Box(parent, std::move(name), {width, kTouchSize});
  area.Add<Image>(Sprite{}, kClear).raycastTarget = true;
  return area;
}

}  // namespace

Toggle& Switch(SceneObject& parent, std::string label) {
  const float width = InnerWidth(parent);
  // The label is copied here as the object's name, since the next use moves it away.
  auto& line = TouchArea(parent, label, width);
  const Vec2 labelSize{width - kSwitchSize.x - kSpaceM, kTouchSize};
  Pin(LeftAligned(Line(line, std::move(label), labelSize)), kLeft, Vec2(0));
  auto& track = Pin(Box(line, "Track", kSwitchSize), kRightSide, Vec2(0));

  auto& toggle = line.Add<Toggle>();
  toggle.offVisual = SwitchSide(track, false);
  toggle.onVisual = SwitchSide(track, true);
  toggle.pressVisual = track;
  AddFocusRing(toggle, track, kSwitchSize.y / 2);
  line.Add<SwitchSound>();
  return toggle;
}

Slider& SliderRow(SceneObject& parent, std::string name, Icon icon) {
  const float width = InnerWidth(parent);
  auto& line = Box(parent, name + "Row", {width, kTouchSize});
  Pin(Symbol(line, icon, kRowIconSize), kLeft, Vec2(0));
  auto& area = Pin(TouchArea(line, std::move(name), width - kRowIconSize - kSpaceS), kRightSide, Vec2(0));
  area.Add<WidgetPart>(line);

  // One knob shorter than the touch area: 832 wide gives a track of 768, with 32 free at each end.
  // A knob centred on either end of the track thus still lies inside the area.
  auto& track = Box(area, "Track", {RectOf(area).Size().x - kKnobSize, kBarHeight});
  Fill(track, kMist, kBarHeight / 2);
  auto& fill = Layer(track, "Fill");
  Fill(fill, kTeal, kBarHeight / 2);
  // The handle has no size of its own; the knob is centred on that point.
  auto& handle = Box(track, "Handle", Vec2(0));
  auto& knob = Knob(handle, kTeal);
  Picture(knob, "Middle", art::Disc(), Vec2(kKnobSize * 0.6f)).color = kPaper;

  auto& slider = area.Add<Slider>();
  slider.fill = RectOf(fill);
  slider.handle = RectOf(handle);
  slider.pressVisual = knob;
  AddFocusRing(slider, knob, kKnobSize / 2);
  return slider;
}

Image& ProgressBar(SceneObject& parent, std::string name, Color color) {
  auto& track = Box(parent, std::move(name), {InnerWidth(parent), kBarHeight});
  Fill(track, kMist, kBarHeight / 2);
  auto& bar = Layer(track, "Fill");
  bar.Add<WidgetPart>(track);
  Image& fill = Fill(bar, color, kBarHeight / 2);
  fill.fillAmount = 0;
  return fill;
}

}  // namespace zorva::theme
