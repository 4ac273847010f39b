/*
 * Checks what a level tile shows and what a tap on it does, first in the real scene and then on
 * level buttons spawned by themselves. In the scene, records are stored before the stage is
 * opened, as the tiles take their marks from them, and starts are counted in the log. A start
 * comes some time after the tap, so the tests wait before they count. The second fixture works
 * buttons by a key handler and needs only an empty loading scene.
 */
#include "level_select_test.h"
#include "screens/menus/ui_events.h"

namespace zorva {
namespace {

using LevelTileTest = LevelSelectTest;

TEST_F(LevelTileTest, ShowsLocksRecordsAndNewLevels) {
  Records::SetBestTimeInSeconds("STAGE1", 1, 75);
  Records::SetHighScore("STAGE1", 1, 420);
  Records::UnlockNextLevelAsNew("STAGE1", 1);
  OpenStage();

  const auto marks = [](int number) {
    const ZorvLevelButton& tile = Tile(number);
    return std::tuple(tile.lockIcon->IsActive(), tile.star->IsActive(),
                      tile.unlockParticle->Object().IsActive(), tile.bestTimeTextUI->Object().IsActiveSelf());
  };
  // The marks are lock, star, unlock particle and best time, in this order. Level 1 has a record,
  // level 2 has just been unlocked, and level 3 is still locked and so hides its time.
  EXPECT_EQ(marks(1), std::tuple(false, true, false, true));
  EXPECT_EQ(marks(2), std::tuple(false, false, true, true));
  EXPECT_EQ(marks(3), std::tuple(true, false, false, false));
  EXPECT_EQ(Tile(1).bestTimeTextUI->text, "01:15");
  EXPECT_EQ(Tile(1).bestScoreTextUI->text, "420");
}

TEST_F(LevelTileTest, TwoQuickTapsStartTheLevelOnceAndItIsNewNoMore) {
  Records::UnlockNextLevelAsNew("STAGE1", 1);
  OpenStage();
  // Looked up once, so that the second tap lands on the same spot whatever the first has changed
  // on the screen.
  const Vec2 point = *Driver::TapPoint(Tile(2).Object());
  driver->Tap(point);
  Wait(0.25f);
  driver->Tap(point);
  Wait(0.35f);
  // About 0.6 seconds after the first tap, but only 0.35 after the second, nothing has started.
  // The second tap put the start off instead of adding another.
  EXPECT_EQ(TimesStarted("STAGE1", 2), 0);
  Wait(0.25f);
  EXPECT_EQ(TimesStarted("STAGE1", 2), 1);
  EXPECT_FALSE(Records::IsNewlyUnlocked("STAGE1", 2));
}

TEST_F(LevelTileTest, ALockedLevelExplainsItselfFourTimesAndGivesInAtTheThirtyFirstTap) {
  OpenStage();
  for (int tap = 1; tap <= 30; ++tap) {
    Tap("Level7");
    // Only the first four taps bring up the dialog, which must be closed or it would stay in the
    // way of the next tap. Taps 5 to 30 do nothing that can be seen.
    if (tap <= 4) Tap("OkButton");
  }
  Wait(1);
  EXPECT_FALSE(Driver::Reachable("OkButton"));
  EXPECT_FALSE(Records::IsUnlocked("STAGE1", 7));
  EXPECT_EQ(TimesStarted("STAGE1", 7), 0);

  Tap("Level7");
  Wait(0.6f);
  // The 31st tap unlocks far more than the tapped level, but only within its own stage.
  EXPECT_TRUE(Records::IsUnlocked("STAGE1", 499));
  EXPECT_FALSE(Records::IsUnlocked("STAGE2", 2));
  EXPECT_TRUE(LevelManager::isCheatMode);
  EXPECT_EQ(TimesStarted("STAGE1", 7), 1);
}

TEST_F(LevelTileTest, CheatModeKeepsTheLockInViewButStartsTheLevel) {
  LevelManager::isCheatMode = true;
  OpenStage();
  EXPECT_TRUE(Tile(9).lockIcon->IsActive());
  Tap("Level9");
  Wait(0.6f);
  EXPECT_EQ(TimesStarted("STAGE1", 9), 1);
}

TEST_F(LevelTileTest, ALockedLevelWithoutADialogDoesNothing) {
  OpenStage();
  DestroyNow(UIEvents::instance->cantPlayLevelDialog);
  Tap("Level2");
  Wait(1);
  EXPECT_EQ(TimesStarted("STAGE1", 2), 0);
}

/// Level buttons of the older screens, worked by a key.
class ColliderLevelButtonTest : public SceneTest {
 protected:
  // Gives a level load somewhere to go: a loading scene that builds nothing.
  ColliderLevelButtonTest() {
    Scenes::Register({std::string(kLoadingScene), [] {}});
  }

  // The name is set in the setup function, since a plain LevelButton reads its level number from
  // it.
  template <class T>
  T& Named(const char* name) {
    return Spawn<T>([name](T& button) { button.Object().name = name; });
  }

  // The frame beforehand gives a button just spawned its first update, and the wait afterwards
  // gives a delayed load time to happen.
  void Activate(LevelButton& button) {
    Frames(1);
    button.HandleKeyDownFromNonTouch();
    Wait(0.5f);
  }
};

TEST_F(ColliderLevelButtonTest, LoadsOnlyAnUnlockedLevelThatItsNameStandsFor) {
  Activate(Named<LevelButton>("Bonus"));
  auto& locked = Named<LevelButton>("3");
  locked.isLocked = true;
  Activate(locked);
  LevelButton::cantPlayLevelDialog = SceneObject::Create("Dialog");
  LevelButton::cantPlayLevelDialog->SetActive(false);
  Activate(locked);
  EXPECT_TRUE(LevelButton::cantPlayLevelDialog->IsActive());
  // Still unset after three attempts: a name that is no number, a locked level without a dialog,
  // and the same level with one.
  EXPECT_EQ(LevelManager::levelNo, -1);

  Activate(Named<LevelButton>("12"));
  EXPECT_EQ(LevelManager::levelNo, 12);
  EXPECT_EQ(Scenes::ActiveName(), kLoadingScene);
}

TEST_F(ColliderLevelButtonTest, ReportsAnUnlockedLevelToTheBoard) {
  std::vector<int> reported;
  auto& button = Named<ZorvLevelButton>("Any");
  button.onItemClicked = [&](const std::string&, int number) { reported.push_back(number); };
  // Level 2 is locked and level 1 is open. One button serves for both, so it must go by the level
  // it was given last, not by its name.
  for (const int number : {2, 1}) {
    button.UpdateText("STAGE1", number);
    Activate(button);
  }
  EXPECT_THAT(reported, testing::ElementsAre(1));
}

}  // namespace
}  // namespace zorva
