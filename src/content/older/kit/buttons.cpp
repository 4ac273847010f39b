/*
 * Gives buttons their look and their effect. Primary, Secondary, Round and Tile describe a look as
 * a Face, and Dress turns that into a focus ring, a body, a pressed shade and a caption, then ties
 * the button to the controller above it. ActionButton adds a function to run after a press, and
 * LinkTo uses that to change scenes. Notice makes a button that waits out of sight, and
 * PressAnimation supplies the squash.
 */
#include "content/older/kit/buttons.h"

#include <fmt/format.h>

#include "platform/canvas.h"
#include "platform/tween.h"
#include "screens/buttons/special_buttons.h"
#include "screens/navigation/pass_through_plane.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

/// How far a button stands in front of what it is on.
constexpr float kLift = 0.1f;
// The ring is lowered by this and made taller by twice as much, so its gap at the top stays the
// same and the one at the bottom grows by 0.1.
constexpr float kRingDrop = 0.05f;
constexpr float kPressedShade = 0.18f;
constexpr float kCaptionIconSize = 0.6f;
constexpr float kCaptionGap = 0.16f;
constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.25f;
/// Notices stand in front of everything else.
constexpr float kNoticeZ = -2;

// In canvas units: from a face to the middle of its ring, and from there to the edge of the picture.
constexpr float kRingGap = 12;
// Must be at least half the widest stroke, or the picture's edge would cut the ring: 16 / 2 = 8
// fits within 10.
constexpr float kRingMargin = 10;

// The action must be set before the button is first pressed, since calling an empty function
// throws.
class CallingButton : public RubberButton {
 public:
  std::function<void()> action;

 private:
  void DoneZoomOut() override {
    // The base goes first, because the action may load another scene.
    RubberButton::DoneZoomOut();
    action();
  }
};

/// Dark inside light, so that one of the two shows on any background. It is a single sprite, because a world
/// button fades just that.
SceneObject& FocusRing(SceneObject& button, const Face& face) {
  // Worked out in canvas units and rounded, then widened by the gap on both sides. The corner
  // radius below grows by the same gap, so the curves run parallel.
  const Vec2 inner = glm::round((face.size + Vec2(0, 2 * kRingDrop)) / kCanvasUnit) + 2 * kRingGap;
  const Vec2 whole = inner + 2 * kRingMargin;
  const std::string outline =
      fmt::format(R"(x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="none")", kRingMargin, inner.x,
                  inner.y, face.radius / kCanvasUnit + kRingGap);
  // The same outline is drawn twice. The dark stroke of 8 covers the middle of the light one of
  // 16, leaving 4 of light on either side.
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
      R"(<rect {2} stroke="#fffcf6" stroke-width="16"/><rect {2} stroke="#252a52" stroke-width="8"/></svg>)",
      whole.x, whole.y, outline);
  auto& ring = Group(button, "Highlighter", {0, -kRingDrop});
  Paint(ring, Sprite::Of(Texture::FromSvg(svg)), whole.x * kCanvasUnit);
  return ring;
}

void Caption(SceneObject& button, const Face& face) {
  if (face.text.empty()) {
    if (face.icon) Symbol(button, *face.icon, {0, 0}, face.size.y * kRoundIconShare);
    return;
  }
  // Text and icon are centred as one. For a text 2 wide, it moves right by 0.38 and the icon goes
  // to -1.08, so the pair reaches from -1.38 to 1.38.
  const float iconRoom = face.icon ? kCaptionIconSize + kCaptionGap : 0;
  const float textWidth = Words(button, "Text", face.text, {iconRoom / 2, 0}).LocalBounds().size.x;
  if (face.icon) Symbol(button, *face.icon, {-(textWidth + kCaptionGap) / 2, 0}, kCaptionIconSize);
}

}  // namespace

Face Primary(std::string text, std::optional<Icon> icon, float width) {
  return {.size = {width, kButtonHeight}, .color = kGold, .icon = icon, .text = std::move(text)};
}

Face Secondary(std::string text, std::optional<Icon> icon, float width) {
  return {.size = {width, kButtonHeight}, .color = kMist, .icon = icon, .text = std::move(text)};
}

Face Round(Icon icon, Color color) {
  return {.size = Vec2(kButtonHeight), .color = color, .radius = kButtonHeight / 2, .icon = icon};
}

Face Tile(Vec2 size, Color color) { return {.size = size, .color = color}; }

void Dress(GenericButton& button, const Face& face) {
  SceneObject& object = Solid(button.Object(), face.size);
  // Moves the button towards the viewer, off the surface it is on.
  object.Translate(-kForward * kLift);
  const Rect area = Rect::Around({0, 0}, face.size);
  button.highlighter = FocusRing(object, face);
  Raised(object, "Body", area, face.color, face.radius);
  button.downStateLayer =
      Plate(object, "DownState", area, kInk.WithAlpha(kPressedShade), face.radius).Object();
  button.highlighter->SetActive(false);
  button.downStateLayer->SetActive(false);
  Caption(object, face);
  button.mLabel = face.text;

  // Both are searched for upwards, so the button must already have its parent. A caller may still
  // replace the handler afterwards.
  button.mContainerPlane = object.GetComponentInParent<PassThroughPlane>();
  button.mButtonHandler = object.GetComponentInParent<SectionController>();
}

GenericButton& ActionButton(SceneObject& parent, std::string name, Vec2 at, const Face& face,
                            std::function<void()> action) {
  auto& button = AddButton<CallingButton>(parent, std::move(name), at, face);
  button.action = std::move(action);
  return button;
}

GenericButton& LinkTo(std::string_view scene, SceneObject& parent, std::string name, Vec2 at,
                      const Face& face) {
  // The name is copied into the action, because the view passed in may no longer be valid when the
  // button is pressed.
  return ActionButton(parent, std::move(name), at, face,
                      [target = std::string(scene)] { LoadingScreenController::LoadThrough(target); });
}

// Stands on a root of its own and starts switched off; the caller gets the object to turn it on.
SceneObject& Notice(std::string name, Vec2 at, const Face& face) {
  auto& notice = AddButton<GoButton>(Root("Notices", {0, 0, kNoticeZ}), std::move(name), at, face);
  notice.SetActive(false);
  return notice.Object();
}

AnimatorControllerPtr PressAnimation() {
  using When = AnimatorController::Transition::When;
  // Starts at 0.85 and returns to 1. OutBack overshoots on the way, and the unclamped blend lets
  // the button swell a little past full size before it settles.
  const auto squash = [](SceneObject& button, float t) {
    button.SetLocalScale(Vec3(LerpUnclamped(kPressedScale, 1.0f, Evaluate(Ease::OutBack, t))));
  };
  return std::make_shared<AnimatorController>(AnimatorController{
      .states = {{.name = "Idle"}, {.name = "Pressed", .length = kPressSeconds, .pose = squash}},
      .transitions = {{"Idle", "Pressed", When::Triggered, "Pressed"},
                      {"Pressed", "Idle", When::ClipEnded}}});
}

}  // namespace zorva::content::older
