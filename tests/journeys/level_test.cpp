/*
 * Plays whole levels by tapping pieces and buttons, then checks the score, the clock, the stored
 * records and the rebuilt level. PlayOut picks the pieces by a rank that the test supplies, and
 * AwaitLevel confirms which level came up afterwards. Two tests call Start again before they read
 * the store, so what they check has to outlast a new start of the game.
 */
#include "levelselect/zorva_snap_scroll_rect.h"
#include "platform/store.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

class LevelJourney : public TowerTest {
 protected:
  /// Taps the piece in view that `rank` rates highest, and again, until the level is decided.
  void PlayOut(const std::function<float(Vec3)>& rank) {
    // Stops after 200 taps even if the level is still open, without failing, so the caller has to
    // check the outcome or wait for a control that follows it.
    for (int taps = 0; taps < 200 && LevelPlayer::Result() == Outcome::Open; ++taps) {
      auto pieces = LevelPlayer::Pieces();
      // Pieces without a tap point cannot be chosen. The list must not end up empty, because the
      // maximum of an empty range is undefined.
      std::erase_if(pieces, [](const auto& piece) { return !Driver::TapPoint(piece->Object()); });
      ASSERT_FALSE(pieces.empty());
      Player().Tap(
          *std::ranges::max(pieces, {}, [&](const auto& piece) { return rank(piece->Object().Position()); }));
      Player().Settle();
    }
  }

  void AwaitLevel(std::string_view category, int number) {
    // One level follows another in the same scene, so the old one must be left first; otherwise
    // the next wait would be met at once by the level just finished.
    Await([] { return Scenes::ActiveName() != "LevelScene"; });
    AwaitScene("LevelScene");
    AwaitRebuild();
    EXPECT_EQ(GameManager::instance->currentLevel->category, category);
    EXPECT_EQ(Hud().levelNumberTextField->text, std::to_string(number));
  }

  void PlayFromTheTop() {
    PlayOut([](Vec3 position) { return position.y; });
  }
};

TEST_F(LevelJourney, AFirstWinWritesEveryRecordOpensTheNextLevelAndOutlastsARestart) {
  StartLevel("STAGE1", 1);
  EXPECT_TRUE(FindObject("TutorialPanel"));
  PlayFromTheTop();
  AwaitControl("NextLevelButton");
  const int score = Score();
  EXPECT_GT(score, 0);
  EXPECT_TRUE(Shows(std::to_string(score)) && Shows("New best!"));

  Tap("NextLevelButton");
  AwaitLevel("STAGE1", 2);
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(FindObject("TutorialPanel"));

  Start();
  const std::pair<const char*, int> records[] = {
      {"score_STAGE1L1", score},    {"numOfWins_STAGE1L1", 1},       {"numOfTotalWins_STAGE1", 1},
      {"isUnlocked_STAGE1L2", 1},   {"isNewlyUnlocked_STAGE1L2", 1}, {"lastLevelPlayed_STAGE1", 2},
      {"lastPlayedLevelNumber", 2}, {"hasSeenTutorial", 1}};
  for (const auto& [key, value] : records) EXPECT_EQ(Store::GetInt(key), value) << key;
  EXPECT_GT(Store::GetFloat("bestTime_STAGE1L1"), 1);
  EXPECT_EQ(Store::GetString("lastPlayedCategoryName"), "STAGE1");
}

TEST_F(LevelJourney, TapsAloneLeadANewcomerThroughAWinAndHomeToALevelOfTheirChoice) {
  Start();
  driver->UseTouch(true);
  Tap("YesButton");
  Tap("PlayButton");
  AwaitLevel("STAGE1", 1);
  PlayFromTheTop();
  Tap("NextLevelButton");
  AwaitLevel("STAGE1", 2);

  for (const char* control : {"PauseButton", "HomeButton", "PlayButton", "STAGE1"}) Tap(control);
  AwaitControl("Level2");
  driver->Drag({460, 480}, {120, 480});
  Wait(1);
  EXPECT_EQ(FindComponent<SnapScrollRect>()->CurrentPageIndex(), 1);
  EXPECT_FALSE(Driver::Reachable("Level2"));
  driver->Drag({120, 480}, {460, 480});

  // Level 3 answers with a dialog, while level 2, opened by the win, starts.
  Tap("Level3");
  Tap("OkButton");
  Tap("Level2");
  AwaitLevel("STAGE1", 2);
}

TEST_F(LevelJourney, ALossIsCountedAndARetryRebuildsInPlace) {
  Play(kSeesaw);
  // Taken before the first loss and tested after the third, so it shows that the retries kept this
  // object.
  const Ref<LevelGuiManager> hud = Hud();
  std::optional<Driver::Stats> stats;
  for (int losses = 1; losses <= 3; ++losses) {
    Take("B");
    Tap("RetryButton");
    AwaitRebuild();
    EXPECT_EQ(Store::GetInt("numOfLoses_STAGE1L1"), losses);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(LevelPlayer::Pieces().size(), 4u);
    // The first retry sets the baseline that the second and third are held to.
    if (!stats) stats = Driver::Count();
    EXPECT_EQ(Driver::Count().bodies, stats->bodies);
  }
  EXPECT_TRUE(hud);
  EXPECT_FALSE(Store::HasKey("isUnlocked_STAGE1L2"));
}

TEST_F(LevelJourney, APauseStopsTheClockTheFallAndTheTaps) {
  Play(kPlanks);
  // The clock stands at 2.2 seconds when the pause comes. The 30 paused seconds must not count, so
  // it reads 00:02 on resuming and 00:03 a second later, at 3.2.
  Wait(2.2f);
  const Vec2 onAPiece = *Driver::TapPoint(Piece('D').Object());
  Player().Tap(Piece('A'));
  Tap("PauseButton");
  const Vec3 midFall = LevelPlayer::Zorva().Position();
  Wait(30);
  driver->Tap(onAPiece);

  EXPECT_EQ(LevelPlayer::Zorva().Position(), midFall);
  EXPECT_EQ(Score(), 12);
  Tap("ResumeButton");
  EXPECT_TRUE(Shows("00:02"));
  Wait(1);
  EXPECT_TRUE(Shows("00:03"));
  EXPECT_LT(LevelPlayer::Zorva().Position().y, midFall.y - 1);

  Tap("PauseButton");
  Tap("HomeButton");
  AwaitScene("TitleScene");
}

TEST_F(LevelJourney, AnEndlessRunGrowsEndsWithItsBestStoredAndBeginsAgain) {
  PlayEndless();
  int best = 0;
  bool hasGrown = false;
  // The blocks come at random, so a run may end before the tower has had to grow.
  for (int run = 0; run < 10 && !hasGrown; ++run) {
    // Down the middle at first, and then undercutting one side.
    PlayOut([&](Vec3 position) {
      hasGrown = Builder().numOfBlockGroupSpawned > 9;
      // Before growth, a piece at (1, 4) rates 3 and one at (0, 3.5) rates 3.5, so the middle goes
      // first. Afterwards they rate 13 and 3.5, so the right side goes.
      return position.y + (hasGrown ? 9 * position.x : -std::abs(position.x));
    });
    ASSERT_EQ(LevelPlayer::Result(), Outcome::Lost);
    best = std::max(best, Score());

    Tap("RetryButton");
    AwaitScene("LoadingScene");
    AwaitScene("LevelScene");
    AwaitRebuild();
    EXPECT_EQ(Builder().numOfBlockGroupSpawned, 8);
    EXPECT_EQ(Hud().infiniteModeHighScoreTextField->text, std::to_string(best));
  }
  EXPECT_TRUE(hasGrown);
  Start();
  EXPECT_EQ(Store::GetInt("score_infiniteL0"), best);
  EXPECT_FALSE(Store::HasKey("lastPlayedCategoryName"));
}

}  // namespace
}  // namespace zorva
