/*
 * Plays an endless run until it is lost, then follows its score through the upload to a
 * highlighted row in the score list. The restarts matter: the button that opens the list is still
 * absent on the second start and is tapped on the third.
 */
#include "services/scores/score_list.h"
#include "services/server_settings.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

class TopScoresJourney : public TowerTest {
 protected:
  /// Takes the piece farthest to the right among the upper ones, until the player piece falls.
  void UndercutOneSide() {
    // One unit to the right counts as much as nine upwards: x 2, y 1 gives 19 and beats x 1, y 9
    // with 18. A piece that can't be tapped is worth minus infinity, so it loses to each one that
    // can.
    const auto worth = [](const Ref<PieceScript>& piece) {
      const Vec3 position = piece->Object().Position();
      return Driver::TapPoint(piece->Object()) ? position.y + 9 * position.x : -INFINITY;
    };
    for (int taps = 0; taps < 300 && LevelPlayer::Result() == Outcome::Open; ++taps) {
      Player().Tap(*std::ranges::max(LevelPlayer::Pieces(), {}, worth));
      Player().Settle(1);
    }
  }
};

TEST_F(TopScoresJourney, AnEndlessRunIsUploadedAndOnTheThirdStartItsRowIsHighlighted) {
  Start();
  Tap("NoButton");
  Tap("AgreeButton");
  Tap("InfiniteModeButton");
  AwaitScene("LevelScene");
  Await([] { return LevelCreator::isReadyToPlay; });
  UndercutOneSide();
  AwaitControl("RetryButton");
  const int score = Score();
  ASSERT_GT(score, 0);
  // Adds an entry a hundred points better, which pushes the run to index 1 and rank 2.
  ServerSettings::Instance()->SaveInfiniteModeScore(score + 100);
  // Uploads must end before the restart, or the list could lack a row.
  Await([] { return !HttpCall::AnyOpen(); });

  Start();
  AwaitControl("PlayButton");
  EXPECT_FALSE(FindObject("StatButton"));

  Start();
  Tap("StatButton");
  Await([] { return FindComponents<ScoreListItem>().size() == 2; });
  const auto rows = FindComponents<ScoreListItem>();
  EXPECT_FALSE(rows[0]->highlight->IsActive());
  EXPECT_TRUE(rows[1]->highlight->IsActive());
  EXPECT_EQ(rows[1]->scoreText->text, std::to_string(score));
  EXPECT_TRUE(Shows("RANK: <color=#FFD800FF>2</color>"));
  Tap("BackButton");
  AwaitScene("TitleScene");
}

}  // namespace
}  // namespace zorva
