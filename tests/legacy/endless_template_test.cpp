/*
 * Plays through an endless-tower template: its menu, shop, level list and game scene. Tests open a
 * scene, act by taps, keys or direct changes to the shared GameManager, let frames pass and read
 * score, points and stars back from that manager. Because the manager holds the state for both
 * menus and game, a star won in one scene can be checked in the next. A new game begins with 10
 * points, on which the sums below rest.
 */
#include "ads/inert_ads.h"
#include "content/level/templates.h"
#include "foundation/game_manager.h"
#include "legacy/endless_template/block_spawner.h"
#include "legacy/endless_template/create_scroll_list.h"
#include "legacy/endless_template/in_game_gui.h"
#include "legacy/endless_template/level_scroll_list.h"
#include "legacy/endless_template/star_line_script.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "support/game_test.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

class EndlessTemplateTest : public GameTest {
 protected:
  void Open(const std::string& scene) {
    Start(scene);
    Frames(5);
  }

  static GameManager& State() { return *GameManager::instance; }

  // Taps a point inside the first piece's collider, converted from world to screen. At least one
  // piece must exist, as the first is taken unchecked.
  void TapAPiece() {
    const auto pieces = FindComponents<PieceScript>();
    driver->Tap(
        Camera::Main()->WorldToScreenPoint({pieces.front()->GetComponent<Collider2D>()->InnerPoint(), 0}));
  }
};

TEST_F(EndlessTemplateTest, EscapeStopsTheTapsAndOnlyTheButtonStopsTime) {
  Open("MainGame");
  driver->Press(Key::Escape);
  EXPECT_TRUE(FindObject("PausePanel"));
  EXPECT_EQ(Time::Scale(), 1);
  // Without the panel, which would catch the tap first.
  FindObject("PausePanel")->SetActive(false);
  // With the panel hidden, only the state set by Escape can keep this tap from scoring.
  TapAPiece();
  EXPECT_EQ(State().currentScore, 0);
  // The second Escape must lift that state even though the panel is already hidden.
  driver->Press(Key::Escape);
  TapAPiece();
  EXPECT_GT(State().currentScore, 0);

  Tap("PauseButton");
  EXPECT_EQ(Time::Scale(), 0);
  // Escape also ends a pause begun with the button: it closes the panel and sets time going again.
  driver->Press(Key::Escape);
  EXPECT_FALSE(FindObject("PausePanel"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EndlessTemplateTest, FullScreenModeLastsThroughARetryAndEndsWithTheScene) {
  for (const char* exit : {"HomeButton", "MenuButton"}) {
    Open("MainGame");
    InGameGUI::instance->RetryBtn();
    // Looks after every frame, because a single check at the end would miss a short drop out of
    // full screen during the retry.
    for (int frame = 0; frame < 5; ++frame) {
      Frames(1);
      EXPECT_TRUE(Display::IsFullScreen());
    }
    // Ends the game by hand, so that the exits can be tried without playing to a loss.
    State().gameOver = true;
    Wait(2);
    Tap(exit);
    Frames(2);
    EXPECT_FALSE(Display::IsFullScreen()) << exit;
  }
}

TEST_F(EndlessTemplateTest, AGameOverIsNotedAsAChanceForAnAdOnlyWhileAdsAreAllowed) {
  Open("MainGame");
  State().canShowAds = false;
  State().gameOver = true;
  Frames(2);
  EXPECT_EQ(GameOverAds::instance->i, 0);
  // The same game over is noted as soon as ads are allowed, so the condition is looked at again on
  // later frames and not only when the game ends. One frame adds exactly one.
  State().canShowAds = true;
  Frames(1);
  EXPECT_EQ(GameOverAds::instance->i, 1);
}

TEST_F(EndlessTemplateTest, ANewBestShowsAFrameLate) {
  Open("MainGame");
  State().currentScore = 7;
  // After one frame the label still has the old best, and only the second frame shows 7. Code that
  // reads the label must allow for this.
  Frames(1);
  EXPECT_EQ(InGameGUI::instance->bestScore->text, "0");
  Frames(1);
  EXPECT_EQ(InGameGUI::instance->bestScore->text, "7");
}

TEST_F(EndlessTemplateTest, TheTowerOutgrowsTheDescentAndClearedBlocksPay) {
  Open("MainGame");
  SceneObject& player = FindComponent<PlayerZorva>()->Object();
  // Held level, while the tower is cleared from the top.
  player.GetComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
  // Moves the player down 40 steps with four frames after each, to give the spawner time to keep
  // up.
  for (int step = 0; step < 40; ++step) {
    player.Translate(-kUp);
    for (const auto& piece : FindComponents<PieceScript>()) {
      // Clears what lies above the player and up to three units below, so the pieces found
      // afterwards are those still ahead.
      if (piece->Object().Position().y > player.Position().y - 3) piece->Object().SetActive(false);
    }
    Frames(4);
  }
  const auto below = FindComponents<PieceScript>();
  EXPECT_TRUE(std::ranges::any_of(below, [&](const auto& piece) {
    return piece->isKinematic && piece->Object().Position().y < player.Position().y - 10;
  }));
  EXPECT_GE(State().blocksSolved, 12);
  // Every two solved blocks pay one point, and a half is dropped: 13 blocks make 10 + 6 = 16.
  EXPECT_EQ(State().points, 10 + State().blocksSolved / 2);
}

TEST_F(EndlessTemplateTest, TouchingABaseWinsNothing) {
  Open("MainGame");
  Instantiate(content::BaseTemplate(), {.position = Vec3(0, -1, 0)});
  // Takes the blocks away so that they can't hold the player off the base.
  for (const auto& block : FindComponents<BlockScript>()) block->Object().SetActive(false);
  Wait(2);
  EXPECT_GT(TimesLogged("GameManager.instance.sceneName=MainGame"), 0);
  EXPECT_EQ(FindComponent<PlayerZorva>()->GetComponent<Rigidbody2D>()->Type(), BodyType::Dynamic);
  EXPECT_FALSE(State().gameOver);
}

TEST_F(EndlessTemplateTest, TheShopSellsWhatThePointsAllowAndEachLinkPaysOnce) {
  Open("MainMenu");
  // Neither of the first two buttons may get in the way of the shop opening after them.
  Tap("LeaderboardButton");
  Tap("AchievementsButton");
  Tap("ShopButton");
  Wait(0.5f);
  const auto skins = FindComponents<SampleZorvaButton>();
  ASSERT_EQ(skins.size(), 12);
  SampleZorvaButton& dear = *skins[4];
  ASSERT_EQ(dear.starCost, 20);
  EXPECT_FALSE(dear.button->interactable);
  // Calls the handler directly, past the disabled button: with 10 points against a price of 20,
  // the script itself has to refuse.
  dear.ButtonPressed();
  EXPECT_EQ(State().selectedSkin, 0);

  // The point is kept so that both taps hit the same link. Only the first pays, which takes the
  // points from 10 to 20.
  const Vec2 like = Driver::TapPoint(*FindObject("LikeButton")).value();
  driver->Tap(like);
  driver->Tap(like);
  EXPECT_EQ(State().points, 20);
  // Buying skin 4 uses up all 20 points. Going to skin 0 and back to 4 must then work with none
  // left, since a bought skin stays owned.
  for (const int index : {4, 0, 4}) {
    driver->Tap(Driver::TapPoint(skins[size_t(index)]->Object()).value());
    Frames(1);
    EXPECT_EQ(State().selectedSkin, index);
    EXPECT_EQ(State().points, 0);
    EXPECT_EQ(std::ranges::count_if(skins, [](const auto& skin) { return skin->tickImg->IsActive(); }), 1);
  }

  driver->Press(Key::Escape);
  EXPECT_FALSE(FindObject("ShopPanel"));
  EXPECT_FALSE(Device::IsQuitting());
}

TEST_F(EndlessTemplateTest, AStarLinePaysOnceAndOpensTheNextLevel) {
  Open("LevelMenu");
  EXPECT_FALSE(FindComponents<SampleButton>().at(1)->button->interactable);
  Tap("LevelButton");
  AwaitScene("MainGame");
  Frames(2);
  SceneObject& line = FindComponent<StarLineScript>()->Object();
  // Puts the line back where it has already been, so that it can be met a second time. The total
  // of 11 means that it paid one point, once.
  for (const float y : {1.0f, 5.0f, 1.0f}) {
    line.SetY(y);
    Frames(3);
  }
  EXPECT_EQ(State().points, 11);

  Tap("PauseButton");
  Tap("MenuButton");
  AwaitScene("LevelMenu");
  Frames(2);
  const auto levels = FindComponents<SampleButton>();
  EXPECT_EQ(Color32::From(levels[0]->stars[0]->color), (Color32{255, 211, 43, 255}));
  EXPECT_NE(levels[0]->stars[1]->color, levels[0]->stars[0]->color);
  // One star opens the next level and no more: the third keeps its lock.
  EXPECT_TRUE(levels[1]->button->interactable);
  EXPECT_TRUE(levels[2]->lockObj->IsActive());

  Tap("LevelButton");
  AwaitScene("MainGame");
  EXPECT_EQ(State().starsGot, 1);
  // The star won earlier gets no line this time, so two of the three remain.
  EXPECT_EQ(FindComponents<StarLineScript>().size(), 2);
}

TEST_F(EndlessTemplateTest, ListsThatDoNotFitTheirIndexesAreLoggedAndSkipped) {
  Open("LevelMenu");
  SampleButton& level = *FindComponent<SampleButton>();
  // Four stars overrun the three in the list, so index 3 is logged, while level index 99 lies
  // outside the stored results. The level must open all the same.
  level.Show({.levelName = "MainGame", .levelIndex = 99, .unLock = true, .starAchieved = 4});
  level.ButtonPressed();
  AwaitScene("MainGame");
  Frames(2);
  EXPECT_EQ(TimesLogged("stars has no entry 3"), 1);
  EXPECT_EQ(TimesLogged("starAchieved has no entry 99"), 1);

  BlockSpawner::instance->newColors.clear();
  BlockSpawner::instance->SpawnBlock();
  auto& bare = SceneObject::Create("BareSpawner").Add<BlockSpawner>();
  // Gives the spawner places but nothing to spawn, so that it gets as far as its empty lists.
  bare.spawnPos = {bare.Object(), bare.Object()};
  Frames(2);
  for (const char* list : {"newColors", "zorvaPlayer", "blocks"}) {
    // One message per list is expected in all, across both spawners.
    EXPECT_EQ(TimesLogged(fmt::format("{} has no entry 0", list)), 1);
  }
}

}  // namespace
}  // namespace zorva
