/*
 * Builds the menu scene of the endless template from shared widget helpers and hands the widgets
 * to one MainMenuManager. MainMenu makes the manager first, because the helpers need it to bind
 * click handlers and to fill its fields. The menu column then grows in call order, from the logo
 * through portrait and scores to the buttons. The skin shop is added to the screen last and is
 * reached through the manager's shopPanel.
 */
#include "content/cues.h"
#include "content/endless_template/template_scenes.h"
#include "content/flourishes.h"
#include "content/menus/menu_parts.h"
#include "content/skins.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "legacy/endless_template/main_menu_manager.h"
#include "screens/startup/loading_screen_controller.h"
#include "tower/play/tags.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kMenuWidth = 808;
constexpr float kPortraitSize = 340;

/// The player piece in the skin that is selected, rocking.
void SkinPortrait(SceneObject& column) {
  auto& room = Box(column, "Portrait", Vec2(kPortraitSize));
  Picture(room, "Halo", art::Glow(), Vec2(2 * kPortraitSize)).color = kPaper.WithAlpha(0.35f);
  Image& picture = Rocking(Picture(room, "Skin", art::Player(), Vec2(kPortraitSize)));
  // The sprite changes only in a frame where the selection differs from the last one seen. If it
  // goes from 0 to 3, exchange returns 0 and the picture is swapped; in the next frame it returns
  // 3 and nothing happens. As `shown` starts at 0, skin 0 keeps the sprite the picture was built
  // with. The callback holds a reference to the picture, which must live as long as the room does.
  EachFrame(room, [&picture, shown = 0]() mutable {
    const int selected = GameManager::instance->selectedSkin;
    if (std::exchange(shown, selected) != selected)
      picture.sprite = art::kSkins.at(size_t(selected)).Picture();
  });
}

void Scores(SceneObject& column, MainMenuManager& menu) {
  auto& card = Card(column, "Scores", kPaper);
  menu.bestScore = Stat(card, Icon::Crown, "Best score");
  menu.lastScore = Stat(card, Icon::Star, "Last score");
}

void Buttons(SceneObject& column, SceneObject& screen, MainMenuManager& menu) {
  menu.playBtn =
      Silent(PrimaryButton(column, "PlayButton", {Icon::Play, "Play"}, menu, &MainMenuManager::PlayBtn));
  auto& pair = Row(column, "Modes");
  menu.challengeBtn =
      SecondaryButton(pair, "ChallengeButton", {Icon::Flag, "Levels"}, menu, &MainMenuManager::ChallengeBtn);
  menu.shopBtn =
      Silent(SecondaryButton(pair, "ShopButton", {Icon::Heart, "Skins"}, menu, &MainMenuManager::ShopBtn));

  auto& row = Row(column, "SmallButtons");
  const auto small = [&](std::string name, Icon icon, void (MainMenuManager::*handler)()) -> Button& {
    return Silent(IconButton(row, std::move(name), icon, menu, handler));
  };
  menu.soundBtn = small("SoundButton", Icon::SoundOn, &MainMenuManager::SoundBtn);
  // The icon is found by its name and used unchecked, so the button's content must keep a child
  // called "Icon".
  menu.soundImage = ContentOf(menu.soundBtn->Object()).FindChild("Icon")->GetComponent<Image>();
  // Off comes before on, the same order as in the level HUD, where a bool is the index and false
  // picks the first glyph.
  menu.soundSprite = {art::Glyph(Icon::SoundOff), art::Glyph(Icon::SoundOn)};
  // The button is built with the manager's handler like its neighbours, and Unavailable then gives
  // it a click action that shows the apology.
  menu.leaderboardBtn = Unavailable(small("LeaderboardButton", Icon::Stats, &MainMenuManager::LeaderboardBtn),
                                    screen, "There is no leaderboard on this device");
  menu.achievementsBtn =
      Unavailable(small("AchievementsButton", Icon::Trophy, &MainMenuManager::AchievementsBtn), screen,
                  "There are no achievements on this device");
  menu.rewardAds = Unavailable(small("RewardAdsButton", Icon::Video, &MainMenuManager::RewaradAdsBtn), screen,
                               "There is no video to watch");
  menu.removeAdsBtn = Unavailable(small("RemoveAdsButton", Icon::Shield, &MainMenuManager::RemoveAdsBtn),
                                  screen, "There is no store on this device");
}

}  // namespace

void MainMenu() {
  // The chosen challenge outlives a scene, so it is cleared here. Otherwise a free run started
  // from this menu would still count as that challenge.
  Challenge::current.reset();
  Sky(MainCamera(), art::Sky::Endless);
  AddScreenController<ScreenController>().musicAudioClip = sounds::TitleMusic();
  auto& menu = ClickingObject("MainMenuManager").Add<MainMenuManager>();
  menu.gamePlayScene = kTemplateScene;
  menu.levelMenuScene = kLevelMenuScene;

  auto& screen = Screen();
  Pin(IconButton(screen, "HomeButton", Icon::Home, menu,
                 [] { LoadingScreenController::LoadThrough(kTitleScene); }),
      kTopLeft);
  menu.points = Pin(Badge(screen, Icon::Coin, ""), kTopRight, {kSpaceM, kSpaceL});

  // Positive y is up in these helpers, so the negative nudge lowers the whole column a little.
  auto& column = Nudge(Wide(Column(screen, "Menu", kSpaceM + kSpaceS / 2), kMenuWidth), {0, -kSpaceS});
  FloatingLogo(column);
  SkinPortrait(column);
  Scores(column, menu);
  Buttons(column, screen, menu);
  // Built after the column, so that the open shop lies in front of the menu.
  menu.shopPanel = SkinShop(screen);
}

}  // namespace zorva::content
