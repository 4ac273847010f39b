/*
 * Plays the world map as a user would, by tapping level buttons, turning pages and reopening the
 * scene. Progress, coins and scores are set through LevelManager, and the results are read from
 * there, from the texts shown and from the active scene. A button's name decides which level it
 * stands for, so extra buttons are added under chosen names.
 */
#include "content/older/kit/buttons.h"
#include "legacy/world_map/world_button.h"
#include "legacy/world_map/world_select_screen_controller.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

class WorldMapTest : public OlderScreensTest {
 protected:
  WorldMapTest() { Open("WorldMapScene"); }

  /// A world button in a free spot of the first page.
  void AddStop(std::string name) {
    namespace older = content::older;
    older::AddButton<WorldButton>(older::Root("Extra", {0, 0, -1}), std::move(name), {3.5f, 4.5f},
                                  older::Tile({1, 1}));
    Frames(2);
  }

  static int Page() { return FindComponent<WorldSelectScreenController>()->ActivePageNumber(); }
};

TEST_F(WorldMapTest, ALevelBeyondThePriceListCostsTheLastPriceAndExactlyEnoughCoinsBuyIt) {
  AddStop("30");
  LevelManager::SetBeaten(29);
  LevelManager::SetAvailableCoins(39);
  Click("30");
  // One coin short brings up this message, which has to be closed before the next tap. With
  // exactly 40 the purchase goes through and leaves 0.
  EXPECT_TRUE(Shows("Need 40 carrots to unlock.\n\nPlay earlier levels\nto get more carrots."));
  Click("OkButton");
  LevelManager::SetAvailableCoins(40);
  Click("30");
  EXPECT_TRUE(LevelManager::IsUnlocked(30));
  EXPECT_EQ(LevelManager::GetAvailableCoins(), 0);
  EXPECT_EQ(Scenes::ActiveName(), "WorldMapScene") << "it has no scene to leave for";
}

TEST_F(WorldMapTest, AButtonWhoseNameIsNoNumberDoesNothing) {
  AddStop("Bonus");
  // Seven taps are one more than it takes to force a locked level open.
  for (int tap = 0; tap < 7; ++tap) Click("Bonus");
  EXPECT_FALSE(LevelManager::IsUnlocked(0));
  EXPECT_EQ(LevelManager::levelNo, -1);
  EXPECT_EQ(Scenes::ActiveName(), "WorldMapScene");
}

TEST_F(WorldMapTest, TheSixthTapOpensALockedLevelAndAllBeforeIt) {
  for (int tap = 0; tap < 5; ++tap) {
    Click("4");
    Click("OkButton");
  }
  EXPECT_FALSE(LevelManager::IsUnlocked(4));
  Tap("4");
  AwaitScene("Level4");
  // Forcing level 4 open marks those before it as beaten, but not level 4 itself.
  EXPECT_TRUE(LevelManager::IsBeaten(3));
  EXPECT_FALSE(LevelManager::IsBeaten(4));
}

TEST_F(WorldMapTest, ScoresAboveAMillionAreShortened) {
  LevelManager::SetBestScore(1, 1'000'000);
  LevelManager::SetBestScore(2, 1'000'001);
  // The map is opened again so that its buttons are set up with the new scores. A million exactly
  // is still written out, and one point more turns it into "1 M".
  Open("WorldMapScene");
  EXPECT_EQ(ChildText(*FindObject("1"), "ScoreText"), "1000000");
  EXPECT_EQ(ChildText(*FindObject("2"), "ScoreText"), "1 M");
  EXPECT_EQ(ChildText(*FindObject("3"), "ScoreText"), "");
}

TEST_F(WorldMapTest, ButtonsAndSwipesTurnThePagesUpToTheEnds) {
  Click("PrevButton");
  EXPECT_EQ(Page(), 1);
  for (int tap = 0; tap < 3; ++tap) Click("NextButton");
  // Three taps from page 1 would lead to page 4, but the last page is 3.
  EXPECT_EQ(Page(), 3);

  // From a level's button, which must not count as a tap on it.
  const Vec2 from = *Driver::TapPoint(*FindObject("21"));
  driver->Drag(from, from + Vec2(200, 0));
  Wait(1);
  EXPECT_EQ(Page(), 2);
  EXPECT_NEAR(FindObject("Anchor2")->Position().x, 0, 0.01f);
  EXPECT_EQ(LevelManager::clickedLevelButtonNumber, -1);
}

TEST_F(WorldMapTest, EveryThirdVisitAsksForAnInterstitial) {
  // The fixture's opening is the first visit and the loop adds two, so the request appears on the
  // third.
  for (const int expected : {0, 0, 1}) {
    Wait(1.2f);
    EXPECT_EQ(TimesLogged("ShowInterstitial shouldIgnoreLastDisplayTime=True"), expected);
    if (expected == 0) Open("WorldMapScene");
  }
}

}  // namespace
}  // namespace zorva
