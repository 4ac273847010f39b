#include "content/level/hud.h"

#include "content/menus/menu_parts.h"
#include "content/sounds.h"
#include "content/theme.h"
#include "foundation/game_manager.h"
#include "foundation/sound/master_sound.h"
#include "platform/tween.h"

namespace zorva::content {
namespace {

using namespace theme;

/// From the top of one badge to the top of the one below it.
constexpr float kBadgeStep = 110;
/// How far above the page's middle words clear the player piece.
constexpr float kAbovePlayer = 484;
/// Narrow, so that the pause button clears the widest tower on the tallest phone.
constexpr Vec2 kRightMargin{24, kSpaceM};

/// Says how the level has ended, as soon as it is switched on.
class Verdict : public Component {
  void OnActivated() override {
    GetComponent<Text>()->text = LevelGuiManager::instance->levelComplete ? "Landed!" : "Oh no!";
    Object().SetLocalScale(Vec3(0.5f));
    tween::ScaleTo(Object(), Vec3(1), {.time = 0.3f, .ease = Ease::OutBack});
  }
};

/// Built as high as the banner's strip, from where the HUD moves it down.
SceneObject& Bar(SceneObject& screen, std::string name) {
  return Nudge(Layer(screen, std::move(name)), {0, LevelGuiManager::kBarDrop});
}

/// A track down the right edge, along which a small player piece makes its way to a flag.
Slider& DistanceBar(SceneObject& bar) {
  constexpr float kLength = 280, kWidth = 20, kMarker = 68;
  auto& gauge = Pin(Box(bar, "Distance", {kButtonHeight, kLength}), kTopRight,
                    kRightMargin + Vec2(0, kButtonHeight + kSpaceXL - kSpaceS));
  auto& track = Box(gauge, "DistanceSlider", {kLength, kWidth});
  track.SetLocalRotation(TurnAboutZ(-90));
  Fill(track, kSlate, kWidth / 2);
  auto& slider = track.Add<Slider>();
  slider.interactable = slider.focusable = false;
  slider.fill = RectOf(Fill(Layer(track, "Fill"), kGold, kWidth / 2).Object());
  auto& handle = Box(track, "Handle", Vec2(0));
  slider.handle = RectOf(handle);
  Picture(handle, "Marker", art::Player(), Vec2(kMarker)).Object().SetLocalRotation(TurnAboutZ(90));

  auto& goal = Nudge(Box(gauge, "Goal", Vec2(kMarker)), {0, -(kLength + kMarker) / 2 - kSpaceS / 2});
  Fill(goal, kInk.WithAlpha(0.82f), kMarker / 2);
  Symbol(goal, Icon::Flag, kMarker * 0.62f, kGold);
  return slider;
}

SceneObject& PauseButton(SceneObject& bar, LevelGuiManager& hud) {
  auto& button = IconButton(bar, "PauseButton", Icon::Pause, hud, &LevelGuiManager::PauseBtn);
  return Pin(Silent(button), kTopRight, kRightMargin).Object();
}

void Bars(SceneObject& screen, LevelGuiManager& hud) {
  auto& level = Bar(screen, "LevelModeBar");
  hud.levelModeBar = level;
  hud.levelNumberTextField = Readout(Badge(level, Icon::Flag, ""), "LevelNumber", 0);
  hud.scoreTextField = Readout(Badge(level, Icon::Star, ""), "Score", 1);
  hud.timeTextField = Readout(Badge(level, Icon::Clock, "", kTextSmall), "Time", 2);
  hud.optionsButton = PauseButton(level, hud);
  hud.distanceSlider = DistanceBar(level);
  hud.distanceTextField = Hidden(Pin(Note(level, "", kPaper), kTop));

  auto& endless = Bar(screen, "InfiniteModeBar");
  hud.infiniteModeBar = endless;
  hud.infiniteModeScoreTextField = Readout(Badge(endless, Icon::Star, ""), "Score", 0);
  hud.infiniteModeHighScoreTextField = Readout(Badge(endless, Icon::Crown, "", kTextSmall), "BestScore", 1);
  PauseButton(endless, hud);
}

void TutorialHint(SceneObject& screen, LevelGuiManager& hud) {
  auto& hint = Layer(screen, "TutorialPanel");
  hud.tutorialPanel = hint;
  auto& words = Nudge(Column(hint, "Words", kSpaceS), {0, kAbovePlayer});
  Badge(words, "Tap pieces away");
  Badge(words, "Bring me down. Don't let me fall!", kTextSmall);

  // It points at the tower's top rows and lets taps through.
  auto& hand = Nudge(Box(hint, "Hand", Vec2(0)), {120, 0});
  Nudge(Symbol(hand, Icon::Hand, 170, kInk.WithAlpha(0.5f)), {5, -8});
  Symbol(hand, Icon::Hand, 170, kPaper);
  auto& bob = UIAnimation::PositionY(RectOf(hand), -20, 20, 0.5f);
  bob.loopType = UIAnimation::LoopType::Reverse;
  bob.style = UIAnimation::Style::EaseOut;
  bob.playOnStart = true;
}

void StatusText(SceneObject& screen, LevelGuiManager& hud) {
  constexpr Vec2 kSize{440, 150};
  // Where the dialog that follows will cover it.
  auto& status = Hidden(Nudge(Box(screen, "LevelStatus", kSize), {0, kAbovePlayer / 2}));
  Fill(status, kInk.WithAlpha(0.82f), kSize.y / 2);
  auto& words = status.Add<Text>();
  words.style.size = kTextLarge;
  words.color = kPaper;
  status.Add<Verdict>();
  hud.levelStatus = words;
}

void LoadingOverlay(SceneObject& screen, LevelGuiManager& hud) {
  auto& overlay = Hidden(Layer(screen, "LoadingScreen"));
  overlay.Add<CanvasGroup>();
  SkyCover(overlay);
  hud.loadingScreen = overlay;
}

void PausePanel(SceneObject& screen, LevelGuiManager& hud) {
  auto& panel = Dialog(screen, "PausePanel", "Paused");
  hud.pausePanel = panel;
  auto& options = Card(panel, "Options");
  hud.altSFXToggle = Switch(options, "Soft sounds", hud, &LevelGuiManager::OnAltSFXToggleChanged);
  hud.bgrAnimToggle =
      Switch(options, "Drifting lights", hud, &LevelGuiManager::OnEnableBgrAnimToggleStatusChanged);
  Silent(PrimaryButton(panel, "ResumeButton", {Icon::Play, "Resume"}, hud, &LevelGuiManager::ResumeBtn));

  auto& more = Row(panel, "Buttons", kSpaceL);
  hud.buttonsToHide.push_back(more);
  IconButton(more, "HomeButton", Icon::Home, hud, &LevelGuiManager::HomeBtn);
  IconButton(more, "RetryButton", Icon::Retry, hud, &LevelGuiManager::ReloadLevel);
  auto& mute = Silent(IconButton(more, "SoundButton", Icon::SoundOn, hud, &LevelGuiManager::SoundBtn));
  hud.soundSprite = {art::Glyph(Icon::SoundOff), art::Glyph(Icon::SoundOn)};
  hud.soundImage = ContentOf(mute.Object()).FindChild("Icon")->GetComponent<Image>();
  hud.soundImage->sprite = hud.soundSprite[master_sound::IsOn()];
}

}  // namespace

Text& Readout(Text& badge, std::string name, int place) {
  badge.Object().name = std::move(name);
  return Pin(badge, kTopLeft, {kSpaceM, kSpaceM + float(place) * kBadgeStep});
}

void Hud() {
  auto& object = SceneObject::Create("LevelGuiManager");
  object.Add<AudioSource>().clip = sounds::Click();
  auto& hud = object.Add<LevelGuiManager>();
  hud.gameWinSound = sounds::GameWon();
  hud.altGameWinSound = sounds::GameWon(SoundSet::Soft);
  hud.gameLostSound = sounds::GameLost();
  hud.altGameLostSound = sounds::GameLost(SoundSet::Soft);
  hud.rewardEarnedSound = sounds::Reward();
  AddScreenController<ScreenController>().shouldHandlePause = true;

  auto& screen = Screen("Hud");
  // Like the tower, the HUD keeps its size against the screen's height.
  auto& switcher = screen.Add<CustomAspectRatioSwitcher>();
  switcher.wideScaling = switcher.veryWideScaling = switcher.tallScaling = switcher.veryTallScaling = 1;

  Bars(screen, hud);
  TutorialHint(screen, hud);
  StatusText(screen, hud);
  LoseScreen(screen, hud);
  SkipPanels(screen, hud);
  LevelResults(screen, hud);
  EndlessResults(screen, hud);
  BrokenLevelNotice(screen, hud);
  Confetti(screen, hud);
  LoadingOverlay(screen, hud);
  // In front of the overlay, whose fade a pause would stop.
  PausePanel(screen, hud);
}

}  // namespace zorva::content
