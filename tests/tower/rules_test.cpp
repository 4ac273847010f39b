/*
 * Plays small towers in the running game and checks the rules: what stays still, what a tap takes
 * and scores, when pieces vanish, when a run is lost or won, and how camera and screen behave. A
 * test builds a tower from level text, taps, holds or waits, and reads the outcome back from the
 * scene. World points reach the screen through the main camera, so they hold only for its place at
 * that moment.
 */
#include "platform/clock.h"
#include "platform/device.h"
#include "support/tower_test.h"
#include "tower/builder/object_pooling.h"
#include "tower/play/base.h"
#include "tower/play/deactivate_with_time.h"
#include "tower/play/follow_zorva.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

constexpr Vec2i kScreens[] = {{540, 960}, {1080, 2400}, {768, 1024}, {1920, 1080}};

class RulesTest : public TowerTest {
 protected:
  // Each block is six pieces of four cells, set in a rectangle six wide and four tall, so ten
  // blocks give 60 pieces.
  static std::string TallTower(int blocks) {
    std::string text;
    for (int i = 0; i < blocks; ++i) text += "ABBBBC\nAADDCC\nAEDDFC\nEEEFFF\n\n";
    return text;
  }

  static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreenPoint({point, 0}); }
  static float CameraY() { return Camera::Main()->Object().Position().y; }

  /// Holds the player piece in the air at that point.
  static void Hold(Vec2 point) {
    // A kinematic body is not moved by gravity or contacts, so the piece stays where a test puts
    // it.
    LevelPlayer::Zorva().GetComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    LevelPlayer::Zorva().SetPosition({point, 0});
  }
};

TEST_F(RulesTest, AnUntouchedTowerStandsStillOnItsFrozenFoot) {
  Play(TallTower(10));
  const auto pieces = LevelPlayer::Pieces();
  std::vector<Vec3> places;
  for (const auto& piece : pieces) places.push_back(piece->Object().Position());
  Wait(10);

  ASSERT_EQ(LevelPlayer::Pieces(), pieces);
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_LT(glm::distance(pieces[i]->Object().Position(), places[i]), 0.02f);
    const float top = pieces[i]->GetComponent<Collider2D>()->WorldBounds().Max().y;
    // Screen y grows from the bottom edge, so a piece whose top is at or below 0 is out of sight.
    // Those are the frozen ones.
    EXPECT_EQ(pieces[i]->myBody->Type(), OnScreen({0, top}).y > 0 ? BodyType::Dynamic : BodyType::Kinematic);
  }
  EXPECT_TRUE(LevelPlayer::Zorva().GetComponent<Rigidbody2D>()->IsSleeping());
}

TEST_F(RulesTest, ATapTakesThePieceUnderItOrJustBesideItAndScoresItsMassRoundedUp) {
  Play("AAAAAA\nA.BB.A\nA.BB.A\nAAAAAA\n\nCCCCCC\nCCCCCC\nDDDDDD\nDDDDDD");
  for (const Vec2 miss : {Vec2(0, 0.8f), Vec2(1.2f, -1.6f), Vec2(2.8f, -4)}) driver->Tap(OnScreen(miss));
  EXPECT_EQ(Score(), 0);

  // A mass of 2.1 scores 3. The second tap, at 2.5, still takes its piece, where 2.8 at the same
  // height missed.
  Piece('B').myBody->SetMass(2.1f);
  driver->Tap(OnScreen({0.7f, -1.6f}));
  EXPECT_EQ(Score(), 3);
  driver->Tap(OnScreen({2.5f, -4}));
  EXPECT_EQ(Score(), 3 + 12);
  EXPECT_EQ(LevelPlayer::Pieces().size(), 2u);
}

TEST_F(RulesTest, BurstsTakeThePiecesColourAndGoBackToThePool) {
  Play("palette: #ff0000 #0000ff\nAAAAAA\nBCDEFG\nBCDEFG\nBCDEFG\n\nHHHHHH\nHHHHHH\nHHHHHH\nHHHHHH");
  // Pieces take the two colours in turn: A red, B blue, C red, D blue, E red.
  for (const char letter : {'C', 'D', 'E'}) Player().Tap(Piece(letter));
  std::vector<Color> colors;
  for (const auto& burst : FindComponents<DeactivateWithTime>()) {
    colors.push_back(burst->GetComponent<ParticleSystem>()->OwnMaterial().MainColor());
  }
  EXPECT_THAT(colors, testing::ElementsAre(kRed, kBlue, kRed));

  Wait(1);
  Player().Tap(Piece('F'));
  // The burst for F is one of the three made before, so one is active and the pool has not grown.
  EXPECT_EQ(FindComponents<DeactivateWithTime>().size(), 1u);
  EXPECT_EQ(ObjectPooling::instance->ExplosionEffect.size(), 3u);
}

TEST_F(RulesTest, APressOnAButtonLeavesThePieceBehindIt) {
  Play(kPlanks);
  PieceScript& piece = Piece('D');
  piece.isKinematic = true;
  piece.Object().SetPosition(Camera::Main()->ScreenToWorldPoint(*Driver::TapPoint(*Hud().optionsButton), 10));
  Tap("PauseButton");

  EXPECT_TRUE(Hud().gamePause);
  EXPECT_TRUE(piece.Object().IsActive());
}

TEST_F(RulesTest, PiecesVanishWhenFastOrInTheDestroyZoneUnlessFrozen) {
  Play(TallTower(10));
  // The tower's foot reaches through the destroy zone.
  EXPECT_EQ(LevelPlayer::Pieces().size(), 60u);

  // Both are moved clear of the tower. Speed takes the first within one frame; the second is still
  // there then and goes within the next second.
  PieceScript &fast = Piece('A'), &deep = Piece('C');
  fast.Object().SetX(-10);
  fast.myBody->SetVelocity({0, -PieceScript::kVanishingSpeed});
  deep.Object().SetPosition({10, -20, 0});
  Frames(1);
  EXPECT_FALSE(fast.Object().IsActive());
  EXPECT_TRUE(deep.Object().IsActive());
  Wait(1);
  EXPECT_TRUE(deep.hasHitGround && !deep.Object().IsActive());
}

TEST_F(RulesTest, TheSideLimitLosesAtOnceAndTapsThenDoNothing) {
  Play(kPlanks);
  // The limit itself loses: 3.49 stays open for four seconds, while 3.5 on the other side loses
  // within one frame.
  Hold({3.49f, 0.8f});
  Wait(4);
  EXPECT_EQ(LevelPlayer::Result(), Outcome::Open);

  Hold({-3.5f, 0.8f});
  Frames(1);
  EXPECT_EQ(LevelPlayer::Result(), Outcome::Lost);
  // The tap still reports true, so the score is what shows that nothing was taken.
  EXPECT_TRUE(Player().Tap(Piece('A')));
  EXPECT_EQ(Score(), 0);
}

TEST_F(RulesTest, ALongDropLosesOnlyBesideTheTower) {
  std::string thinTower;
  for (int i = 0; i < 10; ++i) thinTower += "AA\nAA\nAA\nAA\n\n";
  // Both places are inside the side limit of 3.5, so a loss here comes from the drop.
  for (const auto& [x, outcome] : {std::pair{2.9f, Outcome::Open}, std::pair{3.0f, Outcome::Lost}}) {
    Play(thinTower);
    Hold({x, -12});
    Wait(3.2f);
    EXPECT_EQ(LevelPlayer::Result(), outcome) << x;
  }
}

TEST_F(RulesTest, AFallAlongTheSideAlwaysEndsTheRun) {
  // All three lie between 3.0, where a long drop begins to lose, and the side limit of 3.5.
  for (const float x : {3.35f, 3.49f, -3.45f}) {
    for (const bool endless : {false, true}) {
      endless ? PlayEndless() : Play(TallTower(12));
      LevelPlayer::Zorva().SetX(x);
      EXPECT_TRUE(driver->WaitUntil([] { return LevelPlayer::Result() != Outcome::Open; }, 7)) << x;
    }
  }
}

TEST_F(RulesTest, TheCameraFollowsWithoutAJerkDownToItsFloor) {
  Play(fmt::format("{}\n\nEEEEEE\nEEEEEE\nFFFFFF\nFFFFFF", kPlanks));
  const float distance = LevelCreator::kPlayerHeight - CameraY();
  for (const char letter : std::string_view("ABCDEF")) {
    Player().Tap(Piece(letter));
    for (int frame = 0; frame < 25; ++frame) {
      const float before = CameraY();
      Frames(1);
      EXPECT_THAT(before - CameraY(), testing::AllOf(testing::Gt(-0.02f), testing::Lt(0.2f)));
    }
    if (letter == 'A') {
      EXPECT_NEAR(LevelPlayer::Zorva().Position().y - CameraY(), distance, 0.01f);
    }
  }
  EXPECT_NEAR(CameraY(), FindComponent<Base>()->Object().Position().y + 4 * distance, 0.05f);
  EXPECT_EQ(LevelPlayer::Result(), Outcome::Won);
}

TEST_F(RulesTest, TheGravityZoneCoversTheLowerHalfOfTheSafeArea) {
  Play(kPlanks);
  // Of 960 pixels, 60 below and 100 above are cut off, which leaves 800. The lower half runs from
  // 60 to 60 + 400 = 460.
  Display::SetSafeInsets({0, 60}, {0, 100});
  driver->Resize({500, 960});
  Frames(2);

  const Bounds zone = FindComponent<GravityActivator>()->GetComponent<Collider2D>()->WorldBounds();
  EXPECT_NEAR(OnScreen(zone.Min()).y, 60, 0.5f);
  EXPECT_NEAR(OnScreen(zone.Max()).y, 460, 0.5f);
}

TEST_F(RulesTest, EveryScreenShowsTheSideLimitsAndPlaysTheSame) {
  std::optional<Vec3> end;
  for (const Vec2i screen : kScreens) {
    Start();
    driver->Resize(screen);
    Play(TallTower(6));
    EXPECT_GT(OnScreen({-PlayerZorva::kSideLimit - 0.5f, 0}).x, 0);
    EXPECT_GT(Hud().optionsButton->GetComponent<RectTransform>()->ScreenRect().min.x, OnScreen({2.8f, 0}).x);

    Take("BDEA");
    // The first screen sets the end place, and the later ones must match it exactly, not just
    // nearly.
    if (!end) end = LevelPlayer::Zorva().Position();
    EXPECT_EQ(LevelPlayer::Zorva().Position(), *end) << screen.x;
  }
}

}  // namespace
}  // namespace zorva
