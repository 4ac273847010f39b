/*
 * Builds all its buttons on one core, `BareButton`: an outer object that takes the pointer, and a
 * "Visual" child that holds the look, with a click sound and a focus ring. `MakeTileButton` raises
 * a coloured face on that core, and the text and icon buttons put a caption or a symbol on the
 * face. `LinkButton` goes without a face. The header's templates add the caller's handler to the
 * finished button, so the click sound is registered before it.
 */
#include "content/theme/buttons.h"

#include "foundation/sound/sound_fx_manager.h"

namespace zorva::theme {
namespace {

constexpr float kRingGap = 14;
constexpr float kIconShare = 0.56f;
constexpr float kWidestButton = 808;

/// Owns a button's click sound, so that disabling it silences the button.
class ClickSound : public Component {
 public:
  void Play() {
    // The check is made at each click, so `Silent` only has to switch this component off and can
    // leave the listener in place.
    if (IsEnabled()) PlayClick();
  }
};

/// A button without a look yet. Its "Visual" child gives when pressed and takes whatever is added.
Button& BareButton(SceneObject& object, float radius) {
  // A clear image still catches the pointer, which gives a button without a face its hit area. It
  // is on the outer object, so the area stays put while the visual gives.
  object.Add<Image>(Sprite{}, kClear).raycastTarget = true;
  auto& visual = Layer(object, "Visual");
  object.Add<ContentSlot>(visual);

  auto& button = object.Add<Button>();
  button.pressVisual = visual;
  button.onClick.Add(object.Add<ClickSound>(), &ClickSound::Play);
  AddFocusRing(button, visual, radius);
  return button;
}

void AddCaption(Button& button, Caption caption, Color color, float size) {
  SceneObject& object = button.Object();
  if (caption.icon) {
    Label(object, *caption.icon, std::move(caption.text), color, size);
  } else {
    RectOf(Line(object, std::move(caption.text), Vec2(0), size, color).Object()).Stretch({kSpaceM, 0});
  }
}

Button& TextButton(SceneObject& parent, std::string name, Caption caption, Color color) {
  // A parent with an inner width of 600 gets a button 600 wide, and one of 1000 gets 808.
  const Vec2 size{std::min(InnerWidth(parent), kWidestButton), kButtonHeight};
  Button& button = TileButton(parent, std::move(name), size, color);
  AddCaption(button, std::move(caption), kInk, kTextBody);
  return button;
}

/// Paper stands out against the sky, and mist against a panel.
Color QuietColor(SceneObject& parent) {
  // Climbs from where the button will lie to the nearest image that is not fully clear, so hit
  // areas are passed over. The colour is picked once: the parent must already be in place and
  // painted, and later repainting is not followed.
  for (Ref<SceneObject> above = ContentOf(parent); above; above = above->Parent()) {
    const auto* surface = above->As<Image>();
    if (surface && surface->color.a > 0) return surface->color == kPaper ? kMist : kPaper;
  }
  return kPaper;
}

}  // namespace

void PlayClick() {
  // Without an effects player the click is silently dropped, so buttons also work in a scene that
  // has none.
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->PlayClickSound();
}

void AddFocusRing(Selectable& control, SceneObject& around, float radius) {
  // Dark inside light, so that one of the two shows on any background.
  auto& ring = Hidden(Layer(around, "FocusRing"));
  for (const auto& [color, gap] : {std::pair{kPaper, kRingGap + 6}, std::pair{kInk, kRingGap}}) {
    auto& line = Layer(ring, "Line");
    RectOf(line).SetOffsets({-gap, -gap - kSpaceS / 2}, Vec2(gap));
    Fill(line, color, radius + gap).sprite = art::RoundedRing();
  }
  control.focusRing = ring;
}

Button& TileButton(SceneObject& parent, std::string name, Vec2 size, Color color, float radius) {
  // Going through the content slot puts a button meant for a dialog on its card, not beside the
  // veil.
  return MakeTileButton(ContentOf(parent).AddChild(std::move(name)), size, color, radius);
}

Button& MakeTileButton(SceneObject& object, Vec2 size, Color color, float radius) {
  object.Add<RectTransform>().Place(kMiddle, Vec2(0), size);
  Button& button = BareButton(object, radius);
  button.targetGraphic = Raise(button.Object(), color, radius);
  return button;
}

Button& PrimaryButton(SceneObject& parent, std::string name, Caption caption) {
  Button& button = TextButton(parent, std::move(name), std::move(caption), kGold);
  button.focusPriority = 1;
  return button;
}

Button& SecondaryButton(SceneObject& parent, std::string name, Caption caption) {
  return TextButton(parent, std::move(name), std::move(caption), QuietColor(parent));
}

Button& LinkButton(SceneObject& parent, std::string name, Caption caption) {
  Button& button = BareButton(Box(parent, std::move(name), {InnerWidth(parent), kTouchSize}), kRadius);
  AddCaption(button, std::move(caption), kTeal, kTextSmall);
  // The caption has to be added first, or there would be no text to find.
  button.targetGraphic = button.Object().GetComponentInChildren<Text>();
  return button;
}

Button& IconButton(SceneObject& parent, std::string name, Icon icon) {
  // A radius of half the side makes the square tile round.
  Button& button =
      TileButton(parent, std::move(name), Vec2(kButtonHeight), QuietColor(parent), kButtonHeight / 2);
  Symbol(button.Object(), icon, kButtonHeight * kIconShare);
  return button;
}

Button& Silent(Button& button) {
  // Works only on buttons built here, since the click sound is used without a null check.
  button.GetComponent<ClickSound>()->SetEnabled(false);
  return button;
}

}  // namespace zorva::theme
