/*
 * Supplies the parts that the sample scenes are put together from: the screen with its way out,
 * hints, toggles, sound sources and particle bursts. SampleScreen puts a SampleExit on the canvas,
 * and the corner button, the Escape key and a dialog's home button all leave through it. The
 * builders hand back what they made, so that the caller can place or tune it.
 */
#include "content/samples/sample_parts.h"

#include "foundation/sound/sound_fx_manager.h"
#include "legacy/sidescroller/removal.h"
#include "platform/input.h"
#include "screens/scene_names.h"

namespace zorva::content::samples {
namespace {

using namespace theme;

constexpr float kHintSeconds = 6;
constexpr float kChoiceRadius = 32;

/// The way from a sample to the game's title.
class SampleExit : public Component {
 public:
  // Time may stand still when a paused game is left, so the scale is put back before the title
  // loads.
  void Leave() {
    Time::SetScale(1);
    Scenes::Load(kTitleScene);
  }

 private:
  void OnFrame() override {
    if (Input::KeyDown(Key::Escape)) Leave();
  }
};

}  // namespace

Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("art/samples/{}.svg", name)); }

SceneObject& SampleScreen() {
  // No banner shows here, so the page takes the strip that other screens keep free.
  auto& screen = FullCanvas("Canvas");
  auto& page = Box(screen, "Page", {kReferenceSize.x, 0});
  // Anchored from bottom to top, the page takes its height from the canvas, and the 0 above adds
  // nothing to it.
  RectOf(page).SetAnchors(kBottom, kTop);
  screen.Add<ContentSlot>(page);
  auto& exit = screen.Add<SampleExit>();
  Pin(PointerOnly(IconButton(screen, "HomeButton", Icon::Home, exit, &SampleExit::Leave)), kTopLeft);
  return screen;
}

Button& HomeButton(SceneObject& dialog) {
  // The dialog has to hang below a canvas made by SampleScreen, as the exit found there is used
  // unchecked.
  SampleExit& exit = *dialog.GetComponentInParent<SampleExit>();
  return SecondaryButton(dialog, "HomeButton", {Icon::Home, "Home"}, exit, &SampleExit::Leave);
}

Text& Hint(SceneObject& screen, std::string text) {
  Text& hint = Named(Badge(screen, Icon::Hand, std::move(text), kTextSmall), "Hint");
  // The timer sits on the whole badge, so the icon and the background go together with the words.
  auto& timer = Whole(hint).Add<Destroyer>();
  timer.destroyOnAwake = true;
  timer.awakeDestroyDelay = kHintSeconds;
  return hint;
}

Toggle& Choice(SceneObject& parent, std::string name, Vec2 size) {
  auto& object = Box(parent, std::move(name), size);
  Fill(object, kMist, kChoiceRadius).raycastTarget = true;
  auto& chosen = Layer(object, "On");
  Fill(chosen, kGold, kChoiceRadius);

  auto& toggle = object.Add<Toggle>();
  toggle.group = object.GetComponentInParent<ToggleGroup>();
  toggle.onVisual = chosen;
  toggle.pressVisual = object;
  AddFocusRing(toggle, object, kChoiceRadius);
  return toggle;
}

AudioSource& Voice(SceneObject& object, AudioClip clip, float volume) {
  const Ref<SoundFxManager> effects = SoundFxManager::mInstance;
  auto& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  // Worked out once, when the source is made; a later change of the setting does not reach it. A
  // global volume of 0.5 and a `volume` of 0.3 give 0.15. Without a manager, or with effects off,
  // the source is silent.
  source.volume = effects && effects->IsOn() ? effects->globalVolume * volume : 0;
  return source;
}

ParticleSystem& Burst(SceneObject& object, Sprite sprite, int count) {
  auto& particles = object.Add<ParticleSystem>();
  particles.sortingLayer = SortingLayer::ParticleLayer;
  particles.sprite = std::move(sprite);
  particles.burst = count;
  particles.lifetime = {0.4f, 0.8f};
  particles.size = {0.25f, 0.55f};
  particles.spin = {-300, 300};
  particles.endScale = 0.2f;
  return particles;
}

}  // namespace zorva::content::samples
