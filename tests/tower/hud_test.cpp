/*
 * Checks what the end of a level shows and stores, along with the pause menu, the back key, the
 * options and the review prompt. Wins and losses are really played, on `kPlanks` and `kSeesaw`,
 * while the tests of counting and of the prompt call the results panel directly. Stored values
 * have keys made of the stage and the level number, such as `score_STAGE1L1`.
 */
#include "content/sounds.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/store.h"
#include "support/tower_test.h"
#include "tower/builder/glow_bgr_controller.h"
#include "tower/hud/game_win_panel.h"

namespace zorva {
namespace {

using testing::ElementsAre;

class HudTest : public TowerTest {
 protected:
  static GameWinPanel& Results() { return *Hud().gameOverWinScreen->GetComponent<GameWinPanel>(); }

  void Win() {
    Take("ABCD");
    AwaitControl("NextLevelButton");
  }

  // Needs `kSeesaw` in play, where taking B loses the level. The streak is read once the retry
  // button can be reached.
  int LoseAndTellTheStreak() {
    Take("B");
    AwaitControl("RetryButton");
    return LevelGuiManager::currentLevelNumberOfLoses;
  }

  /// The numbers that the results show while they count to `score`.
  std::vector<int> CountTo(int score) {
    Hud().gameOverWinScreen->SetActive(true);
    Results().Show(1, score, 0, 5, 0);
    std::vector<int> shown;
    Await([&] {
      const int number = std::stoi(Results().scoreText->text);
      // Notes a number only when it changes, so one that stays for several frames is listed once.
      // The buttons' appearance marks the end of the count.
      if (shown.empty() || shown.back() != number) shown.push_back(number);
      return Results().buttonsContainer->IsActive();
    });
    return shown;
  }
};

TEST_F(HudTest, OnlyABetterResultReplacesARecordAndEarnsItsRibbon) {
  struct Case {
    int bestScore;
    float bestTime;
    bool beatsScore, beatsTime;
  };
  // A win here is worth 48 points: 47 is beaten, while 48 is only equalled and keeps its place. A
  // best time of 90 seconds is beaten, and one of a single second is not.
  for (const Case& test : {Case{47, 1, true, false}, Case{48, 90, false, true}, Case{120, 1, false, false}}) {
    Play(kPlanks);
    // Written after `Play` and before the win, in place of what the round before has left in the
    // store.
    Store::SetInt("score_STAGE1L1", test.bestScore);
    Store::SetFloat("bestTime_STAGE1L1", test.bestTime);
    Win();

    EXPECT_EQ(Store::GetInt("score_STAGE1L1"), test.beatsScore ? 48 : test.bestScore);
    EXPECT_EQ(Store::GetFloat("bestTime_STAGE1L1") != test.bestTime, test.beatsTime);
    EXPECT_EQ(Results().newBestScoreText->Object().IsActive(), test.beatsScore);
    EXPECT_EQ(Results().newBestTimeText->Object().IsActive(), test.beatsTime);
    // The panel shows the records as they stood before this win, even beaten ones, so 90 seconds
    // reads 01:30.
    EXPECT_TRUE(Shows(fmt::format("高分: {}", test.bestScore)));
    EXPECT_TRUE(Shows(test.beatsTime ? "最佳用时: 01:30" : "最佳用时: 00:01"));
  }
  EXPECT_EQ(Store::GetInt("numOfWins_STAGE1L1"), 3);
}

TEST_F(HudTest, AWinClearsItsOwnNewMarkAndDoesNotMarkAnOpenLevel) {
  Play(kPlanks, 2);
  Store::SetInt("isNewlyUnlocked_STAGE1L2", 1);
  // Level 3 is open already, so winning level 2 unlocks nothing and must leave no new mark on it.
  Store::SetInt("isUnlocked_STAGE1L3", 1);
  Win();

  EXPECT_EQ(Store::GetInt("isNewlyUnlocked_STAGE1L2"), 0);
  EXPECT_FALSE(Store::HasKey("isNewlyUnlocked_STAGE1L3"));
}

TEST_F(HudTest, AfterTheVeryLastLevelNothingIsLeftToContinueAndNextLeadsHome) {
  Start();
  Level last = *GameManager::instance->GetLevel("STAGE3", GameManager::instance->GetNumberOfLevels("STAGE3"));
  // Only the copy's tower is swapped for one that is easily won; its stage and place stay those of
  // the last level.
  last.levelData = std::make_shared<LevelData>(Drawn(kPlanks));
  Player().Start(last);
  Win();

  EXPECT_EQ(Store::GetString("lastPlayedCategoryName", "unset"), "");
  EXPECT_EQ(Store::GetInt("lastPlayedLevelNumber"), -1);
  Tap("NextLevelButton");
  AwaitScene("TitleScene");
}

TEST_F(HudTest, TheStreakCountsLossesInARowOnOneLevel) {
  Play(kSeesaw, 2);
  for (int streak = 0; streak < 3; ++streak) {
    // The first loss gives 0 and the third 2, so the number counts the losses before this one.
    EXPECT_EQ(LoseAndTellTheStreak(), streak);
    Tap("RetryButton");
    AwaitRebuild();
  }
  // Another level starts the count again, even in the same stage.
  Play(kSeesaw, 1);
  EXPECT_EQ(LoseAndTellTheStreak(), 0);
}

TEST_F(HudTest, TheBackKeyPausesInPlayDoesNothingAfterAWinAndLeavesAfterALoss) {
  Play(kPlanks);
  driver->Press(Key::Escape);
  EXPECT_TRUE(Shows("Paused"));
  driver->Press(Key::Escape);
  EXPECT_FALSE(Shows("Paused"));
  Win();
  driver->Press(Key::Escape);
  EXPECT_FALSE(Shows("Paused"));
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");

  Play(kSeesaw);
  Take("B");
  driver->Press(Key::Escape);
  AwaitScene("TitleScene");
}

TEST_F(HudTest, TheOptionsActAtOnceAndAreRemembered) {
  // Looked up at each call, because a restart replaces the scene's objects.
  const auto lightsDrift = [] { return FindComponent<GlowBgrController>()->isEnabled; };
  Play(kPlanks);
  EXPECT_TRUE(lightsDrift());
  for (const char* control : {"PauseButton", "Soft sounds", "Drifting lights", "ResumeButton"}) Tap(control);

  // The first round checks the run in which the options were chosen, the second a new run on the
  // same data folder.
  for (int run = 0; run < 2; ++run) {
    Player().Tap(Piece('A'));
    EXPECT_TRUE(SoundFxManager::mInstance->IsPlaying(content::sounds::Tap(content::SoundSet::Soft)));
    EXPECT_FALSE(lightsDrift());
    Start();
    Play(kPlanks);
  }
}

TEST_F(HudTest, TheScoreCountsUpInStepsThatHalve) {
  Play(kPlanks);
  // The step starts at half the score and then halves itself, rounding down: for 100 it is 50, 25,
  // 12 and 6, then ones. For 37 it is 18, 9 and 4, then ones.
  EXPECT_THAT(CountTo(100), ElementsAre(50, 75, 87, 93, 94, 95, 96, 97, 98, 99, 100));
  EXPECT_THAT(CountTo(37), ElementsAre(18, 27, 31, 32, 33, 34, 35, 36, 37));
  EXPECT_THAT(CountTo(0), ElementsAre(0));
}

TEST_F(HudTest, TheReviewIsAskedForAboveLevelFiftyButNotOnTheDayAfterACheck) {
  constexpr double kDay = 24 * 60 * 60;
  const auto asksAfter = [&](double seconds, int level) {
    // Moves the clock on, so days pass without being waited for.
    FrameClock::Skip(seconds);
    Results().Show(level, 1, 0, 1, 0);
    return Results().ShouldPromptForReview();
  };
  Play(kPlanks);
  Store::SetString("inAppReviewPromptDate", "no date");

  EXPECT_FALSE(asksAfter(0, 50));
  EXPECT_TRUE(asksAfter(0.9 * kDay, 51));
  // The clock starts at noon, so the check above falls at about 9:36 the next morning and this one
  // at noon a day later. That is still the day after, though more than 24 hours have passed.
  EXPECT_FALSE(asksAfter(1.1 * kDay, 51));
  EXPECT_TRUE(asksAfter(kDay, 51));
}

}  // namespace
}  // namespace zorva
