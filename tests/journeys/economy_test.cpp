// What the game holds and draws must not grow with the time played. benchmarks/run has the timings.

#include "platform/graphics/rendering.h"
#include "screens/scene_names.h"
#include "support/tower_test.h"
#include "tower/play/follow_zorva.h"

namespace zorva {
namespace {

constexpr int kRepeats = 200;

// Runs against the driver's own running totals, so a leak of any one kind fails the comparison
// even when the other three stay level.
class EconomyJourney : public TowerTest {
 protected:
  /// Objects, bodies, routines and textures.
  static std::array<int, 4> Counts() {
    const Driver::Stats stats = Driver::Count();
    return {stats.objects, stats.bodies, stats.routines, stats.textures};
  }

  // The first step runs before the baseline is counted, so things made once and kept are allowed
  // for. The other `times - 1` steps must end on the same four counts, so each step has to finish
  // in the state it started from.
  void ExpectNothingPilesUp(int times, const std::function<void()>& step) {
    step();
    const auto afterTheFirst = Counts();
    for (int i = 1; i < times; ++i) step();
    EXPECT_EQ(Counts(), afterTheFirst);
  }

  int FramesDrawnOf(int frames) {
    const int before = Rendering::Statistics().drawnFrames;
    Frames(frames);
    return Rendering::Statistics().drawnFrames - before;
  }
};

TEST_F(EconomyJourney, RetriesLeaveNothingBehind) {
  StartLevel("STAGE1", 1);
  // A failed ASSERT leaves just this lambda, not the test, so the remaining repeats still run.
  ExpectNothingPilesUp(kRepeats, [&] {
    ASSERT_TRUE(Player().Tap(*LevelPlayer::Pieces().front()));
    ASSERT_TRUE(Player().Retry());
  });
}

TEST_F(EconomyJourney, SceneChangesLeaveNothingBehind) {
  constexpr std::array kRound{kTitleScene, kLevelSelectScene, kLoadingScene, kLevelScene};
  StartLevel("STAGE1", 1);
  Await([] { return bool(FindObject("BannerAd")); });
  // 200 / 4 gives 50 rounds, so about 200 scene loads in all.
  ExpectNothingPilesUp(kRepeats / kRound.size(), [&] {
    for (const std::string_view scene : kRound) {
      Scenes::Load(scene);
      AwaitScene(scene);
    }
    AwaitRebuild();
  });
}

TEST_F(EconomyJourney, TheEndlessTowerDoesNotOutgrowASlowDescent) {
  constexpr float kDescentPerFrame = 0.15f;
  constexpr float kHighestBlock = 6;
  PlayEndless();
  SceneObject& zorva = LevelPlayer::Zorva();
  // A kinematic body is not pulled by gravity, so the loop alone sets the pace: 3000 frames of
  // 0.15 make 450 units.
  zorva.GetComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
  for (int frame = 0; frame < 3000; ++frame) {
    zorva.Translate(-kDescentPerFrame * kUp);
    for (const auto& piece : LevelPlayer::Pieces()) {
      if (piece->Object().Position().y > zorva.Position().y - 6) piece->Object().SetActive(false);
    }
    Frames(1);
  }
  const float depth = FollowZorva::instance->Object().Position().y - Builder().spawnPos->Position().y;
  EXPECT_NEAR(depth, FollowZorva::kDeepestFoot, kHighestBlock);
}

TEST_F(EconomyJourney, PlayTakesFewDrawCallsAndAPausedLevelIsNotDrawnAgain) {
  PlayEndless();
  Rendering::DrawOffscreen(true);
  ASSERT_TRUE(Player().Tap(*LevelPlayer::Pieces().front()));
  EXPECT_EQ(FramesDrawnOf(3), 3);
  EXPECT_LE(Rendering::Statistics().drawCalls, 25);

  Tap("PauseButton");
  // Frames drawn during this second are not counted; after it, none may be.
  Wait(1);
  EXPECT_EQ(FramesDrawnOf(100), 0);
}

}  // namespace
}  // namespace zorva
