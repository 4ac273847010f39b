/*
 * Builds dialogs from collider buttons and world-space text, and frames a dialog controller with a
 * card and a veil. `Frame` comes first: it places the dialog, then makes the veil a root object of
 * its own, so that the veil neither slides nor shrinks with the card. The contents are added to
 * the dialog's object after that. `AddFocus` comes last, since it links the buttons it finds there
 * at that moment.
 */
#include "content/older/kit/dialogs.h"

#include "content/older/kit/focus.h"
#include "platform/physics3d.h"
#include "screens/buttons/special_buttons.h"
#include "screens/buttons/toggle_button.h"

namespace zorva::content::older {
namespace {

/// Just in front of where a popping dialog puts itself, and of the HUD bar.
constexpr float kSlidingZ = -9.4f;
constexpr float kPoppingZ = -9;
constexpr float kVeilBehind = 0.2f;
constexpr float kVeilOpacity = 0.62f;
constexpr float kVeilFadeSeconds = 0.2f;
constexpr float kSmallestScale = 0.6f;
constexpr float kToggleSpacing = 2.4f;

/// Fades the veil on its object in and out with a dialog, whatever the time scale.
class DialogVeil : public Component {
 public:
  explicit DialogVeil(GenericDialogController& dialog) : dialog_(dialog) {}

 private:
  // The opacity runs from 0 to 1 and is then scaled to the sheet's alpha: a frame of 0.05 real
  // seconds moves it by 0.25, which is 0.155 of alpha. The collider follows the dialog's
  // visibility and not the fade, so taps get through while the veil is still fading out.
  void OnLateFrame() override {
    opacity_ = MoveTowards(opacity_, dialog_->IsVisible() ? 1 : 0, Time::RealDelta() / kVeilFadeSeconds);
    const auto sheet = GetComponent<SpriteRenderer>();
    sheet->color.a = opacity_ * kVeilOpacity;
    sheet->SetEnabled(opacity_ > 0);
    GetComponent<BoxCollider>()->SetEnabled(dialog_->IsVisible());
  }

  Ref<GenericDialogController> dialog_;
  float opacity_ = 0;
};

/// A dialog that pops up where it stands grows from the size at which it was hidden.
class ShrinkWhileHidden : public Component {
  void OnDeactivated() override { Object().SetLocalScale(Vec3(kSmallestScale)); }
};

template <class Kind>
void Toggle(SceneObject& dialog, std::string name, std::string caption, Icon on, Icon off, Vec2 at) {
  const Face face = Round(off, kMist);
  auto& toggle = AddButton<Kind>(dialog, std::move(name), at, face);
  // Only the icon of the button's face is the off state. The on state is a whole face with its own
  // icon, built later and so drawn over the first. The lookup needs a face that was dressed with a
  // child of this name.
  toggle.offState = toggle.Object().FindChild("Icon");
  toggle.onState = Raised(toggle.Object(), "On", Rect::Around({0, 0}, face.size), kTeal, face.radius);
  Symbol(*toggle.onState, on, {0, 0}, face.size.y * kRoundIconShare, kPaper);
  Words(dialog, "Caption", std::move(caption), at - Vec2(0, 1.2f), kSmall, kSlate);
}

}  // namespace

SpriteRenderer& Veil(SceneObject& parent) {
  const Vec2 size(kEndless);
  SpriteRenderer& sheet = Plate(parent, "Veil", Rect::Around({0, 0}, size), kInk.WithAlpha(kVeilOpacity));
  Solid(sheet.Object(), size);
  return sheet;
}

void Frame(GenericDialogController& dialog, float height, Entrance entrance) {
  SceneObject& object = dialog.Object();
  dialog.useSlidingAnimation = entrance == Entrance::Slide;
  object.SetPosition(dialog.useSlidingAnimation ? Vec3(0, -kOffstage, kSlidingZ) : Vec3(0, 0, kPoppingZ));
  if (entrance == Entrance::Pop) object.Add<ShrinkWhileHidden>();

  // The depth is read after the dialog was placed: the veil lies at -9.2 for a sliding dialog and
  // at -8.8 for the others. It is built before the card, so the card is drawn over it.
  auto& behind = Root(object.name + "Veil", {0, 0, object.Position().z + kVeilBehind});
  Veil(behind).Object().Add<DialogVeil>(dialog);
  Raised(object, "DialogBackground", Rect::Around({0, 0}, {kCardWidth, height}), kPaper);
}

TextMesh& MessageText(SceneObject& dialog, std::string text, float y) {
  TextMesh& message = Words(dialog, "MessageText", std::move(text), {0, y});
  message.width = kButtonWidth;
  return message;
}

// Call this once the dialog's other buttons exist; one that is added later needs `JoinFocus`
// before the keys can reach it.
void CloseWithOk(GenericDialogController& dialog, float y) {
  auto& ok = AddButton<CloseDialogButton>(dialog.Object(), "OkButton", {0, y}, Primary("OK"));
  ok.dialog = dialog.Object();
  AddFocus(dialog, ok);
}

OptionsDialogController& OptionsDialog(bool withKeypad) {
  auto& options = AddDialog<OptionsDialogController>("OptionsDialog", 10.6f, Entrance::Slide);
  SceneObject& card = options.Object();
  Words(card, "Title", "Options", {0, 4.2f}, kLarge);

  // Keeps the row centred: three toggles stand at -2.4, 0 and 2.4, two at -1.2 and 1.2.
  const Vec2 first{withKeypad ? -kToggleSpacing : -kToggleSpacing / 2, 2.5f};
  const Vec2 step{kToggleSpacing, 0};
  Toggle<SoundToggleButton>(card, "SoundToggle", "Sound", Icon::SoundOn, Icon::SoundOff, first);
  Toggle<MusicToggleButton>(card, "MusicToggle", "Music", Icon::Music, Icon::Music, first + step);
  if (withKeypad) {
    Toggle<KeypadToggleButton>(card, "KeypadToggle", "Keypad", Icon::Hand, Icon::Hand, first + 2.0f * step);
  }

  constexpr float kTop = -0.4f;
  auto& resume = AddButton(card, "CloseButton", {0, kTop}, Primary("Resume", Icon::Play));
  AddButton(card, "RestartButton", {0, kTop - kButtonPitch}, Secondary("Restart", Icon::Retry));
  AddButton(card, "QuitButton", {0, kTop - 2 * kButtonPitch}, Secondary("Home", Icon::Home));
  AddFocus(options, resume);
  return options;
}

}  // namespace zorva::content::older
