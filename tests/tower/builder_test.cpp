/*
 * Checks how level data becomes a tower: stacking and colouring, rebuilding on a retry, the
 * endless feed, and what happens when loading or analytics fail. Most tests draw a small tower,
 * act on it through the fixture's steps and then read the scene's own objects. Heights are
 * measured downwards from the tower's top at zero, in cells of `kCellSize`.
 */
#include "content/level/geometry.h"
#include "foundation/util.h"
#include "platform/analytics.h"
#include "platform/store.h"
#include "services/analytics_controller.h"
#include "support/tower_test.h"
#include "tower/builder/object_pooling.h"
#include "tower/play/base.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

class BuilderTest : public TowerTest {
 protected:
  /// Each piece's tint by its initial.
  static std::string Tints() {
    std::string tints;
    for (const auto& piece : LevelPlayer::Pieces()) {
      const Color tint = piece->GetComponent<SpriteRenderer>()->color;
      // A tint that is none of the three primaries becomes a question mark, which no expected
      // string holds.
      tints += tint == kRed ? 'r' : tint == kGreen ? 'g' : tint == kBlue ? 'b' : '?';
    }
    return tints;
  }

  // Pieces, base and player piece are each counted, since a rebuild that was cut short could leave
  // doubles of them. The height shows that the player piece is back at its start and hasn't begun
  // to fall.
  static void ExpectOneWholeTower(size_t pieces) {
    EXPECT_EQ(LevelPlayer::Pieces().size(), pieces);
    EXPECT_EQ(FindComponents<Base>().size(), 1u);
    EXPECT_EQ(FindComponents<PlayerZorva>().size(), 1u);
    EXPECT_NEAR(LevelPlayer::Zorva().Position().y, LevelCreator::kPlayerHeight, 0.1f);
  }
};

TEST_F(BuilderTest, StacksBlocksWithoutAGapForAnEmptyEntry) {
  LevelData level = Drawn(kPlanks);
  level.blocks.insert(level.blocks.begin() + 1, BlockLayout{});
  Play(level);

  ExpectOneWholeTower(4);
  // The first block is four cells high and fills 0 to -4. C is two cells high, so its middle lies
  // one cell lower, at -5; a gap for the empty entry would push it further down.
  EXPECT_NEAR(Piece('C').Object().Position().y, -5 * kCellSize, 0.02f);
  EXPECT_FLOAT_EQ(FindComponent<Base>()->Object().Position().y, -8 * kCellSize);
  EXPECT_FLOAT_EQ(Hud().distanceSlider->maxValue, 8 * kCellSize);
}

TEST_F(BuilderTest, ColoursPiecesFromThePalette) {
  // The tower has four blocks of two pieces, so each pair of letters is one block. By block alone,
  // the first is r and r. With one band its pieces move one and two colours on, to g and b; with
  // two bands they move none and one, to r and g. Each later block starts one colour further along
  // the palette.
  const std::pair<std::string, std::string> cases[] = {
      {"", "rgbrgbrg"},
      {"colouring: per-block", "rrggbbrr"},
      // The pieces' middles lie 0.4 and 1.2 below their block's top.
      {"colouring: per-block\nbands: 1", "gbbrrggb"},
      {"colouring: per-block\nbands: 2", "rggbbrrg"},
  };
  for (const auto& [fields, tints] : cases) {
    Play("palette: #ff0000 #00ff00 #0000ff\n" + fields + "\nAA\nBB\n\nAA\nBB\n\nAA\nBB\n\nAA\nBB");
    EXPECT_EQ(Tints(), tints) << fields;
  }
}

TEST_F(BuilderTest, ATintSparesMarkersAndOtherLayersUnlessItIsTheEditors) {
  Play(kPlanks);
  PieceScript& piece = Piece('A');
  piece.rayPosArray = {piece.Object().AddChild("Marker").Add<RayPos>()};
  const auto& shadow = piece.Object().AddChild("Shadow").Add<SpriteRenderer>();

  // The plain tint has to come first: a shadow that is still white proves it was passed over,
  // which the editor's tint would hide.
  piece.Tint(kRed);
  EXPECT_EQ(piece.GetComponent<SpriteRenderer>()->color, kRed);
  EXPECT_EQ(shadow.color, kWhite);
  piece.EditorTint(kBlue);
  EXPECT_EQ(shadow.color, kBlue);
}

TEST_F(BuilderTest, RecoloursFromTheAuthoredSpriteEachTimeAndLetsTheCopiesGo) {
  Play(fmt::format("recolour: #ff0000 #0000ff\n{}", kPlanks));
  // A is recoloured a second time while B keeps the level's own red, so the loop also shows that
  // one piece's new colours don't reach another of the same shape.
  Piece('A').Recolor(kGreen, kBlue);
  for (const auto& [letter, fill] : {std::pair{'A', kGreen}, std::pair{'B', kRed}}) {
    const Bitmap picture = Piece(letter).GetComponent<SpriteRenderer>()->sprite.texture->Pixels();
    const Vec2i middle = picture.size / 2;
    // The middle of the picture shows the fill, a pixel near its edge the outline, and the corner
    // stays clear.
    EXPECT_EQ(Color(picture.At(middle.x, middle.y)), fill);
    EXPECT_EQ(Color(picture.At(middle.x, 10)), kBlue);
    EXPECT_EQ(picture.At(0, 0).a, 0);
  }

  // A weak pointer doesn't keep the texture alive, so it expires only once the rebuild has dropped
  // every owner of the copy.
  const std::weak_ptr copy = Piece('B').GetComponent<SpriteRenderer>()->sprite.texture;
  Hud().ReloadLevel();
  AwaitRebuild();
  EXPECT_TRUE(copy.expired());
}

TEST_F(BuilderTest, ARetryAtAnyMomentOfARebuildLeavesOneTowerAndNoResult) {
  // Recolouring makes the stacking itself take frames.
  Play("recolour: #000000 #ffffff\nA\nB\n\nA\nB\n\nA\nB\n\nA\nB");
  // The second retry comes 0 to 49 frames after the first, so it meets the rebuild at a different
  // moment in each round.
  for (int frames = 0; frames < 50; ++frames) {
    SCOPED_TRACE(frames);
    Hud().ReloadLevel();
    Frames(frames);
    Hud().ReloadLevel();
    Wait(0.3f);
    AwaitRebuild();
    ExpectOneWholeTower(8);
    // Clearing the old tower away must count neither as a win nor as a loss.
    EXPECT_EQ(LevelPlayer::Result(), Outcome::Open);
  }
}

TEST_F(BuilderTest, LandingOnTheBaseDuringARetryWinsNothing) {
  Play(kPlanks);
  Take("ABC");
  // D is the last plank, so nothing but the base is left to stop the player piece when the retry
  // comes six frames later.
  Player().Tap(Piece('D'));
  Frames(6);
  Hud().ReloadLevel();
  Await([] { return Hud().levelComplete; });
  // Gives a win that is stored late the time to turn up in the check below.
  Wait(3);

  ExpectOneWholeTower(4);
  EXPECT_FALSE(Store::HasKey("numOfWins_STAGE1L1"));
}

TEST_F(BuilderTest, ALevelThatCannotBeLoadedIsNoWinAndLeadsHome) {
  Start();
  GameManager::instance->StartLevel({.resourceName = "nowhere", .category = "STAGE1"});
  game->OpenScene("LevelScene");
  Wait(3);

  // A count of exactly one also rules out a load that is tried over and over.
  EXPECT_EQ(TimesLogged("levels/nowhere.level: there is no such file"), 1);
  EXPECT_EQ(TimesLogged("LevelCreator cannot load levelData nowhere"), 1);
  EXPECT_FALSE(Store::HasKey("numOfWins_STAGE1L1"));
  Tap("HomeButton");
  AwaitScene("TitleScene");
}

TEST_F(BuilderTest, AnAnalyticsServiceThatThrowsLeavesTheLevelPlayable) {
  struct Broken : Analytics {
    // The service reports itself available, so the controller finishes its start and goes on to
    // log events, where the throw waits.
    Pending<Dependencies> CheckAndFixDependencies() override { return Finished(Dependencies::Available); }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view) override {
      throw std::runtime_error("the analytics service is down");
    }
  };
  Start();
  Analytics::ReplaceWith<Broken>();
  // Has to follow the replacement, so that the controller meets the broken service.
  AnalyticsController::mInstance->Initialize();
  ASSERT_TRUE(AnalyticsController::isInitialized);
  // `Play` keeps the running game, so this expectation lasts until `TearDown`. A new `Start` would
  // use it up too early.
  ExpectErrors(1);

  Play(kPlanks);
  EXPECT_TRUE(Player().AwaitReady()) << "the loading overlay has gone";
  const float start = LevelPlayer::Zorva().Position().y;
  Take("AB");
  // A and B make up four cells of tower, so a fall of more than two can't be mere settling.
  EXPECT_LT(LevelPlayer::Zorva().Position().y, start - 2 * kCellSize) << "the tower is released to gravity";
  EXPECT_NE(Hud().timeTextField->text, Util::GetTimeTextFromSeconds(0)) << "the clock runs";
  EXPECT_EQ(TimesLogged("the analytics service is down"), 1);
}

TEST_F(BuilderTest, EveryListedLevelLoadsAndIsTallEnoughForTheCamera) {
  Start();
  for (const auto& [category, levels] : GameManager::instance->levels) {
    EXPECT_FALSE(levels.empty()) << category;
    for (const Level& level : levels) {
      const auto data = LoadLevel(level.resourceName);
      // Ends the test here, because `data` is read below; the last line logged goes into the
      // message to tell why.
      ASSERT_TRUE(data) << Logged().back();
      float height = 0;
      for (const BlockLayout& block : data->blocks) height += block.Height();
      EXPECT_GE(height, content::kLowestTower) << level.resourceName;
    }
  }
}

TEST_F(BuilderTest, AStarLightsUpOnceThePlayerPieceHasPassedIt) {
  Play(kPlanks);
  // Taking A lowers the player piece by two cells, which carries it past the star at 0 but not
  // down to the one at -3.
  for (const float y : {0.0f, -3.0f}) {
    Builder().starList.push_back(Builder().Object().AddChild("Star", {0, y, 0}));
    Hud().starImgs.push_back(Hud().Object().AddChild("StarImage").Add<Image>());
  }
  Take("A");

  EXPECT_FALSE(Builder().starList[0]->IsActive());
  EXPECT_NE(Hud().starImgs[0]->color, kWhite);
  EXPECT_TRUE(Builder().starList[1]->IsActive());
  EXPECT_EQ(Hud().starImgs[1]->color, kWhite);
}

TEST_F(BuilderTest, EveryTenthEndlessBlockIsASeparatorAndAnEmptyPoolGrows) {
  PlayEndless();
  EXPECT_FALSE(FindComponent<Base>());
  const ObjectPooling& pool = *ObjectPooling::instance;
  const size_t stock = pool.SpawnedBlock.size();
  // The endless tower begins with eight blocks, so the first call brings the ninth. Going on to
  // twice the stock asks for more blocks than the pool held at first.
  for (int block = 9; block <= 2 * int(stock); ++block) {
    Builder().SpawnStep2(1);
    const auto tower = Builder().itemHolder->GetComponentsInChildren<BlockScript>();
    ASSERT_EQ(std::ssize(tower), block);
    // The count is compared with a bool: block 10 must be among the separators once, and block 11
    // not at all.
    EXPECT_EQ(std::ranges::count(pool.SpawnedSeparatorBlock, Ref(tower.back()->Object())), block % 10 == 0);
  }
  EXPECT_GT(pool.SpawnedBlock.size(), stock);
}

TEST_F(BuilderTest, TheEndlessTowerKeepsItsFootingThroughAThousandBlocks) {
  // Far faster than anyone plays, and the faster the descent, the fewer blocks the feed adds for it.
  constexpr float kDescentPerFrame = 0.42f;
  PlayEndless();
  SceneObject& zorva = LevelPlayer::Zorva();
  // Gravity and contacts don't move a kinematic body, so the piece sinks by exactly the step
  // below: 0.42 a frame, or 12.6 a second at 30 frames.
  zorva.GetComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);

  for (int frame = 0; Builder().numOfBlockGroupSpawned < 1000; ++frame) {
    // Makes a feed that has stalled fail the test instead of looping for ever.
    ASSERT_LT(frame, 10'000);
    zorva.Translate(-kDescentPerFrame * kUp);
    bool standsOnFrozenPieces = false;
    for (const auto& piece : LevelPlayer::Pieces()) {
      // A piece this fast means that the tower itself is falling. The frozen pieces further down
      // are what should hold it up.
      ASSERT_LT(std::abs(piece->myBody->Velocity().y), 2) << "at frame " << frame;
      standsOnFrozenPieces |= piece->isKinematic;
      // Clears everything above the player piece and up to six units below it, as if a player had
      // tapped it all away.
      if (piece->Object().Position().y > zorva.Position().y - 6) piece->Object().SetActive(false);
    }
    ASSERT_TRUE(standsOnFrozenPieces) << "at frame " << frame;
    Frames(1);
  }
  // A thousand blocks out of fewer than a hundred objects shows that the pool uses them again.
  EXPECT_LT(ObjectPooling::instance->SpawnedBlock.size(), 100u);
}

}  // namespace
}  // namespace zorva
