/*
 * Tests cameras, scrolling bands, movers and a kill zone of a side scroller on objects laid out by
 * hand. Boxes get their size from their scale, and several components are given their limits by a
 * box with a particular name, so the names matter as much as the sizes. The expected places follow
 * from the camera's view of 10 by 10 units and from those boxes. Most tests move something, let a
 * frame run and then compare positions.
 */
#include "legacy/sidescroller/camera_follow.h"
#include "legacy/sidescroller/movers.h"
#include "legacy/sidescroller/parallax.h"
#include "legacy/sidescroller/removal.h"
#include "platform/physics3d.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

class SideScroller : public SceneTest {
 protected:
  /// It sees 10 units by 10.
  SceneObject& MakeCamera() {
    driver->Resize({600, 600});
    auto& camera = At("Camera", {0, 0});
    camera.tag = Camera::kMainTag;
    camera.SetZ(-10);
    camera.Add<Camera>();
    return camera;
  }

  static SceneObject& At(std::string name, Vec2 position) {
    auto& object = SceneObject::Create(std::move(name));
    object.SetPosition({position, 0});
    return object;
  }

  static SceneObject& Box(std::string name, Vec2 size) {
    auto& box = At(std::move(name), {0, 0});
    box.SetLocalScale({size, 1});
    box.Add<BoxCollider2D>();
    return box;
  }

  static void ExpectAt(const SceneObject& object, Vec2 position) {
    EXPECT_NEAR(object.Position().x, position.x, 1e-2f);
    EXPECT_NEAR(object.Position().y, position.y, 1e-2f);
  }
};

TEST_F(SideScroller, TheCameraShowsNothingBeyondTheBoundsEvenAfterAResize) {
  auto& camera = MakeCamera();
  camera.Add<CameraFollow>();
  Box("Bounds", {40, 20});
  auto& player = At("Hero", {0, 0});
  player.tag = "Player";

  // The box spans x ±20 and y ±10, and the camera sees 5 units each way, so its centre may go no
  // further than ±15 and ±5. A player at (-19, -9) therefore leaves it at (-15, -5).
  const std::pair<Vec2, Vec2> cameraByPlayer[]{
      {{3, -2}, {3, -2}}, {{-19, -9}, {-15, -5}}, {{30, 9}, {15, 5}}};
  for (const auto& [playerAt, cameraAt] : cameraByPlayer) {
    player.SetPosition({playerAt, 0});
    Frames(1);
    ExpectAt(camera, cameraAt);
  }
  // Now wider than the box, so the right edges meet.
  driver->Resize({3000, 600});
  // The view is now 50 units wide. With its right edge on the box's 20, the centre lies at 20 - 25
  // = -5.
  Frames(1);
  ExpectAt(camera, {-5, 5});
}

TEST_F(SideScroller, TheRunnersCameraKeepsItsOffsetAndStopsShortOfTheGoal) {
  auto& camera = MakeCamera();
  camera.Add<LibCameraFollow>();
  Box("GameBgrBounds", {100, 40});
  Box("TerrainGoal", {2, 2}).SetX(30);
  auto& runner = At("Runner", {-3, -3});
  // This frame comes before the runner moves, while the camera at (0, 0) is 3 units to the right
  // of it. That is the offset kept later: 10 + 3 = 13.
  Frames(1);

  runner.SetPosition({10, 4, 0});
  Frames(1);
  ExpectAt(camera, {13, 5});
  runner.SetX(45);
  Frames(1);
  // This comes to 27.5, whereas following the runner freely would put the camera at 45 + 3 = 48.
  ExpectAt(camera, {30 - (7.5f - 2) + 3, 5});
}

TEST_F(SideScroller, ATiledBandIsEvenMirroredAndStaysWholeAsItMoves) {
  // The counts must be even because neighbours mirror each other. With three tiles, moving the
  // first to the far end would put two alike side by side.
  const std::pair<float, size_t> countByTileWidth[]{{10, 6}, {9, 8}, {1, 32}};
  for (const auto& [width, count] : countByTileWidth) {
    Restart();
    auto& bounds = Box("GameBgrBounds", {10, 10});
    auto& band = At("Band", {0, 0});
    band.AddChild("1").Add<SpriteRenderer>().size = Vec2(width, 1);
    band.Add<ParallaxWux>();
    Frames(1);
    // The band keeps to where the box stood when it was laid.
    bounds.SetX(20);
    for (int frame = 0; frame < 100; ++frame) {
      Frames(1);
      band.Translate({-0.3f, 0, 0});
    }

    auto tiles = band.Children();
    ASSERT_EQ(tiles.size(), count);
    // The order of the children need not be their order on the screen, so they are sorted before
    // neighbours are compared for gaps and mirroring.
    std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->Position().x; });
    EXPECT_NEAR(tiles[0]->Position().x, -35, width);
    for (size_t i = 1; i < tiles.size(); ++i) {
      EXPECT_NEAR(tiles[i]->Position().x - tiles[i - 1]->Position().x, width, 1e-2f);
      EXPECT_EQ(tiles[i]->LocalScale().x, -tiles[i - 1]->LocalScale().x);
    }
  }
}

TEST_F(SideScroller, PropsFaceTheWayTheyFlyAndEndOnTheOtherSide) {
  auto& spawner = Spawn<BackgroundPropSpawner>();
  spawner.backgroundProp = {"Prop", [](SceneObject& prop) { prop.Add<Rigidbody2D>().SetGravityScale(0); }};
  spawner.leftSpawnPosX = -2;
  spawner.rightSpawnPosX = 2;
  // Equal limits take the chance out of timing and speed. A prop needs 2 s for the 4 units across
  // and a new one comes each 0.5 s, so about four are in flight, and five is the upper bound
  // below.
  spawner.minTimeBetweenSpawns = spawner.maxTimeBetweenSpawns = 0.5f;
  spawner.minSpeed = spawner.maxSpeed = 2;

  for (int second = 1; second <= 10; ++second) {
    Wait(1);
    const auto props = FindComponents<Rigidbody2D>();
    EXPECT_THAT(props.size(), testing::AllOf(testing::Ge(1u), testing::Le(5u)));
    for (const Ref<Rigidbody2D>& prop : props)
      EXPECT_EQ(prop->Velocity().x, -2 * prop->Object().LocalScale().x);
  }
}

TEST_F(SideScroller, OneMoverWrapsRoundAndTheOtherTurnsRound) {
  Box("GameBgrBounds", {10, 10});
  auto& wrapping = At("Cloud", {5.5f, 0});
  wrapping.Add<SpriteRenderer>().size = Vec2(2);
  wrapping.Add<MoveInsideBounds>().speed = {0.2f, 0, 0};
  auto& turning = At("Bee", {0, 0});
  turning.Add<Rigidbody>().isKinematic = true;
  turning.Add<SphereCollider>();
  turning.Add<MoveInsideScreen>().speed = {0.2f, 0, 0};
  At("Fence", {2, 0}).Add<BoxCollider>().isTrigger = true;

  Frames(10);
  // Three steps of 0.2 take the cloud from 5.5 past 6, where its sprite, 2 wide, has wholly left
  // the box that ends at 5. It comes back at -6, and 17 more steps bring it to about -2.6, give or
  // take one step.
  EXPECT_NEAR(wrapping.Position().x, -6 + 17 * 0.2f, 0.21f);
  EXPECT_LT(turning.Position().x, -1);
}

TEST_F(SideScroller, TheKillZoneTakesThingsAtOnceAndReloadsForThePlayer) {
  int loads = 0;
  Scenes::Register({"Pit", [&] { ++loads; }});
  app->Open("Pit");
  const Ref<CameraFollow> follower = MakeCamera().Add<CameraFollow>();
  Build([] {
    auto& zone = Box("Bounds", {10, 10});
    zone.GetComponent<BoxCollider2D>()->isTrigger = true;
    zone.Add<Remover>().splash = {"Splash", [](SceneObject&) {}};
  });
  const auto drop = [](std::string tag) -> Ref<SceneObject> {
    auto& object = At("Falling", {1, 1});
    object.tag = std::move(tag);
    object.Add<Rigidbody2D>().SetGravityScale(0);
    object.Add<CircleCollider2D>();
    return object;
  };

  const auto crate = drop("");
  Frames(2);
  EXPECT_FALSE(crate);
  ExpectAt(*FindObject("Splash"), {1, 1});
  // With the crate's splash gone, the next search by name can only find the player's.
  DestroyNow(FindObject("Splash"));

  const auto player = drop("Player");
  Wait(1.8f);
  EXPECT_TRUE(player);
  EXPECT_FALSE(follower->IsEnabled());
  ExpectAt(*FindObject("Splash"), {1, 3});
  Wait(0.4f);
  // Opening the scene was the first load. The second falls between 1.8 s and 2.2 s after the
  // player touched the zone.
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace zorva
