/*
 * Builds the HUD of the template's play scene: the bar at the top, the pause panel and the
 * game-over panel. Each builder makes its widgets and stores them in the fields of one InGameGUI,
 * which works them from there. Cues cover what InGameGUI is not given to do here, such as the star
 * counts and hiding the pause button. Whether a challenge is current decides on the star readouts
 * and on where the menu buttons lead.
 */
#include "content/cues.h"
#include "content/endless_template/template_scenes.h"
#include "content/flourishes.h"
#include "content/level/hud.h"
#include "content/skins.h"
#include "foundation/game_manager.h"
#include "legacy/endless_template/in_game_gui.h"
#include "platform/settings.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr Vec2 kPortraitSize{220};

/// Keeps the text at the stars that the current challenge has given.
void CountStars(Text& text) {
  // Reads the challenge once, when the cue is made, so the text stays with that level. The
  // optional is dereferenced without a test: callers have to check Challenge::current first.
  EachFrame(text.Object(), [&text, challenge = *Challenge::current] {
    text.text = fmt::format("{}/{}", Challenge::StarsEarned(challenge), Challenge::kStars);
  });
}

void Bar(SceneObject& screen, InGameGUI& hud) {
  hud.score = Readout(Badge(screen, Icon::Star, ""), "Score", 0);
  hud.bestScore = Readout(Badge(screen, Icon::Crown, "", kTextSmall), "BestScore", 1);
  hud.points = Nudge(Readout(Badge(screen, Icon::Coin, "", kTextSmall), "Points", 2), {0, kSpaceS * 1.5f});
  if (Challenge::current) CountStars(Pin(Badge(screen, Icon::Flag, ""), kTop));

  hud.pauseBtn = Pin(IconButton(screen, "PauseButton", Icon::Pause), kTopRight);
  // Checked each frame, so the button goes away with the end of the run, whatever ended it.
  EachFrame(screen, [&hud] { hud.pauseBtn->Object().SetActive(!GameManager::instance->gameOver); });
}

/// The HUD's own home buttons leave the template for the game's title, so this one leads to its menus.
void MenuButton(SceneObject& row, InGameGUI& hud) {
  IconButton(row, "MenuButton", Icon::Grid, hud, [&hud] {
    // Resumes before loading, so that a pause doesn't carry over into the menu. A challenge
    // returns to the list of levels, an open run to the main menu.
    hud.ResumeBtn();
    Scenes::Load(Challenge::current ? kLevelMenuScene : kMainMenuScene);
  });
}

void PausePanel(SceneObject& screen, InGameGUI& hud) {
  auto& panel = Dialog(screen, "PausePanel", "Paused");
  hud.pausePanel = panel;
  hud.resumeBtn = PrimaryButton(panel, "ResumeButton", {Icon::Play, "Resume"});

  auto& row = Row(panel, "Buttons", kSpaceL);
  hud.homeBtn = IconButton(row, "HomeButton", Icon::Home);
  MenuButton(row, hud);
  hud.soundBtn = IconButton(row, "SoundButton", Icon::SoundOn);
  hud.soundImage = ContentOf(hud.soundBtn->Object()).FindChild("Icon")->GetComponent<Image>();
  // The order matters: off is at index 0 and on at index 1.
  hud.soundSprite = {art::Glyph(Icon::SoundOff), art::Glyph(Icon::SoundOn)};
  hud.aboutUsBtn =
      Unavailable(Silent(IconButton(row, "AboutButton", Icon::Info)), screen, "Zorva's endless template");
}

void GameOverPanel(SceneObject& screen, InGameGUI& hud) {
  auto& panel = Dialog(screen, "GameOverPanel", "");
  hud.gameOverPanel = panel;
  // The skin is looked up once, as the HUD is built; `at` throws if the selected number has no
  // skin.
  const art::Skin& skin = art::kSkins.at(size_t(GameManager::instance->selectedSkin));
  Rocking(Picture(panel, "Portrait", skin.Picture(art::Mood::Worried), kPortraitSize));
  Heading(panel, "Game over");

  auto& card = Card(panel, "Results");
  hud.gameOverScore = Stat(card, Icon::Star, "Score");
  hud.gameOverBestScore = Stat(card, Icon::Crown, "Best score");
  if (Challenge::current) {
    CountStars(Stat(card, Icon::Flag, fmt::format("Stars of level {}", *Challenge::current + 1)));
  }
  hud.retryBtn = Silent(PrimaryButton(panel, "RetryButton", {Icon::Retry, "Go again"}));

  auto& row = Row(panel, "Buttons", kSpaceL);
  hud.homeBtn2 = IconButton(row, "HomeButton", Icon::Home);
  MenuButton(row, hud);
  hud.rateBtn = Silent(IconButton(row, "RateButton", Icon::Heart));
  // Reads the address from the HUD, so MainGameHud has to set it before this panel is built.
  if (hud.ANDROIDURL.empty()) Unavailable(*hud.rateBtn, screen, "There is no store page to rate the game on");
  hud.rewardAdsBtn = Unavailable(Silent(IconButton(row, "RewardAdsButton", Icon::Video)), screen,
                                 "There is no video to watch");
}

}  // namespace

void MainGameHud() {
  // The store address and the menu's name are set before any panel is built, because GameOverPanel
  // already depends on the address.
  auto& hud = ClickingObject("InGameGUI").Add<InGameGUI>();
  hud.ANDROIDURL = Settings::GetString("links.store");
  hud.mainMenu = kMainMenuScene;

  auto& screen = Screen("Hud");
  Bar(screen, hud);
  PausePanel(screen, hud);
  GameOverPanel(screen, hud);
}

}  // namespace zorva::content
