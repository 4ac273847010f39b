#include "content/menus/title_panels.h"
#include "foundation/sound/master_sound.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "screens/dialogs/canvas_dialogs.h"
#include "screens/menus/canvas_volume_slider.h"

namespace zorva::content {
namespace {

using namespace theme;

struct Credit {
  const char* purpose;
  const char* names;
};

constexpr Credit kCredits[] = {
    {"Window and drawing", "SDL, SDL_image, SDL_ttf,\nFreeType, GLM, litehtml"},
    {"Physics", "Box2D, Bullet"},
    {"Sound", "OpenAL Soft, libsndfile"},
    {"Saving and the network",
     "SQLite, SQLiteCpp, libcurl, cpp-httplib,\nJSON for Modern C++, pugixml, libmd"},
    {"Odds and ends", "{fmt}, spdlog, CLI11"},
    {"Fonts", "Quicksand, WenQuanYi Micro Hei"},
};

/// Lets the player hear the effects' new volume once the slider comes to rest.
class VolumeSample : public Component {
 public:
  void PlaySoon() { Reschedule(&VolumeSample::Play, kRestSeconds); }

 private:
  static constexpr float kRestSeconds = 0.1f;

  void Play() { PlayClick(); }
};

/// `volume` is "music" or "sound", the one that the slider starts at.
Slider& VolumeSlider(SceneObject& panel, std::string name, Icon icon, std::string label, std::string volume) {
  auto& group = Column(panel, name + "Group", 0);
  LeftAligned(Note(group, std::move(label)));
  Slider& slider = SliderRow(group, std::move(name), icon);
  slider.Object().Add<CanvasVolumeSlider>().audioSourceHolderName = std::move(volume);
  return slider;
}

/// Steps of the arrow keys need not end on exactly 0.
bool IsRaised(float volume) { return volume >= 0.005f; }

// The sliders are the only sound controls here, so they work the switches too: one that is raised must be
// heard, whatever was switched off elsewhere.

void ChangeMusic(UIEvents& hub, float volume) {
  hub.ChangeMusicLevel(hub.musicSlider);
  if (!IsRaised(volume)) return;
  master_sound::TurnOn(true);
  if (!MusicManager::IsOn()) MusicManager::GetInstance()->TurnOn(true, true);
}

void ChangeEffects(UIEvents& hub, float volume) {
  hub.ChangeEffectsLevel(hub.effectsSlider);
  // Knocks have a volume of their own, and obey nothing but the switch.
  SoundFxManager::mInstance->TurnOn(IsRaised(volume));
  if (IsRaised(volume)) master_sound::TurnOn(true);
}

void Volumes(SceneObject& panel, UIEvents& hub) {
  Slider& music = VolumeSlider(panel, "MusicSlider", Icon::Music, "Music", "music");
  music.onValueChanged.Add(hub, [&hub](float volume) { ChangeMusic(hub, volume); });
  music.focusPriority = 1;
  hub.musicSlider = music;

  Slider& effects = VolumeSlider(panel, "EffectsSlider", Icon::SoundOn, "Sound effects", "sound");
  effects.onValueChanged.Add(hub, [&hub](float volume) { ChangeEffects(hub, volume); });
  effects.onValueChanged.Add(effects.Object().Add<VolumeSample>(), &VolumeSample::PlaySoon);
  hub.effectsSlider = effects;
}

/// An unmarked, silent button over the heading.
void CheatButton(SceneObject& panel, ScreenUIManager& manager) {
  SceneObject& heading = *panel.FindChild("Header/TitleText");
  heading.GetComponent<Text>()->raycastTarget = true;
  OnClick(heading.Add<Button>(), manager, &ScreenUIManager::EnableCheatMode).focusable = false;
}

/// The hub tells a dialog's buttons apart by their names, and plays their click.
void ReportTo(UIEvents& hub, void (UIEvents::*event)(const Ref<SceneObject>&), Button& button) {
  OnClick(Silent(button), hub, [&hub, event, &object = button.Object()] { (hub.*event)(object); });
}

void AcknowledgementDialog(const Menu& menu) {
  auto& dialog = OnOffDialog(menu.dialogs, "AcknowledgementDialog", "Thank you");
  dialog.Add<ConfirmDialog>();
  Note(dialog, "Zorva stands on free software and fonts. Our thanks to all who make them.");
  for (const Credit& credit : kCredits) {
    auto& entry = Column(dialog, "Credit", 0);
    Note(entry, credit.purpose, kTeal);
    Note(entry, credit.names, kInk);
  }
  ReportTo(menu.hub, &UIEvents::AcknowledgementDialogEvent, PrimaryButton(dialog, "OkButton", "OK"));
}

}  // namespace

void ResetGameDialog(const Menu& menu) {
  auto& dialog = OnOffDialog(menu.dialogs, "ResetGameConfirmDialog", "Reset the game?");
  dialog.Add<ConfirmDialog>();
  Body(dialog, "Your unlocked levels, best scores and best times will be erased for good.", kSlate);
  auto& row = Row(dialog);
  ReportTo(menu.hub, &UIEvents::ResetGameConfirmDialogEvent, PrimaryButton(row, "NoButton", "Keep"));
  ReportTo(menu.hub, &UIEvents::ResetGameConfirmDialogEvent,
           SecondaryButton(row, "YesButton", {Icon::Trash, "Reset"}));
}

void OptionsPanel(const Menu& menu, ScreenController& screen) {
  auto& panel = Panel(MenuPanel(menu, ScreenUIManager::OptionsScreenId, "OptionsPanel"), "Sheet");
  OnClick(PanelHeader(panel, "Options"), menu.manager, &ScreenUIManager::OnOptionsBackButtonClicked);
  CheatButton(panel, menu.manager);
  Volumes(panel, menu.hub);

  Silent(SecondaryButton(panel, "ConsentButton", {Icon::Shield, "Ad choices"}, screen,
                         &ScreenController::OnGDPRButtonClicked));
  SecondaryButton(panel, "PrivacyButton", {Icon::Lock, "Privacy policy"}, screen,
                  &ScreenController::OnPrivacyPolicyButtonClicked);
  SecondaryButton(panel, "AcknowledgementsButton", {Icon::Heart, "Acknowledgements"}, menu.hub,
                  &UIEvents::ShowAcknowlegmentDialog);
  SecondaryButton(panel, "ResetGameButton", {Icon::Trash, "Reset game"}, menu.hub,
                  &UIEvents::ShowResetGameConfirmDialog);

  ResetGameDialog(menu);
  AcknowledgementDialog(menu);
}

}  // namespace zorva::content
