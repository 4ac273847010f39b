/*
 * Exercises the shooter's components on small objects put together in code, with no scene of the
 * game loaded. The fixture makes weightless trigger bodies, a game controller with a score text,
 * and a ship under a camera that looks down. Shots and hazards are templates that add to one
 * shared counter, so the tests on firing and on waves simply compare that number after simulated
 * time has passed.
 */
#include "legacy/shooter/destruction.h"
#include "legacy/shooter/manouvers.h"
#include "legacy/shooter/motion.h"
#include "legacy/shooter/player_controller.h"
#include "legacy/shooter/weapons.h"
#include "support/scene_test.h"

namespace zorva::Starweft {
namespace {

constexpr Boundary kField{.xMin = -4, .xMax = 4, .zMin = -3, .zMax = 3};

class Shooter : public SceneTest {
 protected:
  /// A weightless zone with a body and these components.
  template <class... Components>
  static SceneObject& Craft(std::string name) {
    // Without gravity the bodies stay at the origin where they are made, so two of them overlap at
    // once and meet without having to be moved. As triggers they don't push each other apart.
    auto& object = SceneObject::Create(std::move(name));
    object.Add<Rigidbody>().useGravity = false;
    object.Add<SphereCollider>().isTrigger = true;
    (object.Add<Components>(), ...);
    return object;
  }

  /// Counts its copies in `made`.
  Template Counted() {
    return {"Copy", [this](SceneObject&) { ++made; }};
  }

  GameController& Controller() {
    return Spawn<GameController>([](GameController& game) { game.scoreText = game.Object().Add<Text>(); });
  }

  SceneObject& Ship() {
    auto& camera = SceneObject::Create("Camera");
    camera.tag = Camera::kMainTag;
    camera.SetY(10);
    // Turned 90 degrees about x, the camera looks straight down from a height of 10, so pointer
    // positions on the screen correspond to places on the x-z plane in which the ship flies.
    camera.SetEulerAngles({90, 0, 0});
    camera.Add<Camera>();
    auto& ship = Craft("Ship");
    auto& pilot = ship.Add<PlayerController>();
    pilot.speed = 6;
    pilot.boundary = kField;
    pilot.shot = Counted();
    pilot.shotSpawn = ship;
    return ship;
  }

  int made = 0;
};

TEST_F(Shooter, TheShipFollowsThePointerUnlessAnAxisIsInUseAndStaysInTheField) {
  SceneObject& ship = Ship();
  Wait(1);
  EXPECT_EQ(ship.Position(), Vec3(0)) << "there is no pointer yet";

  const Vec3 aim{-2, 0, 1};
  driver->Move(Camera::Main()->WorldToScreenPoint(aim));
  Wait(2);
  EXPECT_LT(glm::distance(ship.Position(), aim), 0.05f);

  // The key is never released. It takes over x alone and drives the ship to the side at 4, while z
  // still follows the pointer. The tolerance in x is one physics step of travel at speed 6.
  Input::Post(KeyEvent{Key::Right, true});
  Wait(3);
  EXPECT_NEAR(ship.Position().x, kField.xMax, 6 * Time::kFixedStep + 1e-3f);
  EXPECT_NEAR(ship.Position().z, aim.z, 0.05f);
}

TEST_F(Shooter, FiringKeepsToItsRate) {
  Ship();
  driver->Press(Key::Space);
  driver->Press(Key::Space);
  // The second press comes too soon after the first to fire. Holding the pointer down for 1.2 s
  // then adds two more shots.
  EXPECT_EQ(made, 1);
  driver->Down({0, 0});
  Wait(1.2f);
  EXPECT_EQ(made, 3);
}

TEST_F(Shooter, OnlyTheRightPairsDestroyEachOther) {
  using Maker = SceneObject& (*)(std::string);
  // The name is more than a label for the trace: the other object really bears it, which is what
  // sets the plain body called "Boundary" apart in the last case.
  const struct {
    Maker hazard, other;
    const char* otherName;
    bool hits;
  } cases[]{{Craft<Enemy>, Craft<Bullet>, "bolt on enemy", true},
            {Craft<>, Craft<EnemyBullet>, "enemy bolt on rock", true},
            {Craft<EnemyBullet>, Craft<Bullet>, "bolt on enemy bolt", false},
            {Craft<EnemyBullet>, Craft<Enemy>, "enemy on enemy bolt", false},
            {Craft<Enemy>, Craft<EnemyBullet>, "enemy bolt on enemy", false},
            {Craft<Enemy>, Craft<>, "Boundary", false}};
  for (const auto& [makeHazard, makeOther, otherName, hits] : cases) {
    SCOPED_TRACE(otherName);
    Restart();
    GameController& game = Controller();
    const Ref<SceneObject> hazard = makeHazard("Hazard"), other = makeOther(otherName);
    hazard->Add<DestroyByContact>().scoreValue = 10;
    Frames(3);
    EXPECT_EQ(game.scoreText->text, hits ? "Score: 10" : "Score: 0");
    EXPECT_EQ(bool(hazard), !hits);
    EXPECT_EQ(bool(other), !hits);
    EXPECT_FALSE(game.isGameOver);
  }
}

TEST_F(Shooter, TheWaveUnderWayIsTheLastAfterGameOver) {
  GameController& game = Controller();
  game.hazards = {Counted(), Counted(), Counted()};
  game.spawnWait = 0.1f;
  game.waitWave = 1;
  // The 16th copy falls inside a wave that ends with the 30th. The 14 still due take about 1.4 s
  // at 0.1 s each, so the ten seconds below leave ample room for another wave to show itself.
  ASSERT_TRUE(driver->WaitUntil([&] { return made == 16; }));
  game.GameOver();
  Wait(10);
  EXPECT_EQ(made, 30);
}

TEST_F(Shooter, AZigZaggerSwingsWithinTheSidesAndIsRemovedWhenItLeavesTheZone) {
  auto& zone = SceneObject::Create("Boundary");
  zone.Add<BoxCollider>(Vec3(20)).isTrigger = true;
  zone.Add<DestroyByBoundary>();
  const Ref<SceneObject> enemy = Craft("Enemy");
  enemy->Add<Mover>().speed = -2;
  auto& moves = enemy->Add<ZigZagManouver>();
  moves.manouverTime = Vec2(1.5f);
  moves.smoothing = 30;
  moves.boundary = kField;

  float left = 0, right = 0;
  // The reference turns false once the enemy is destroyed, which ends the wait. Until then each
  // look widens the range of x, which starts at the enemy's own 0.
  ASSERT_TRUE(driver->WaitUntil([&] {
    if (!enemy) return true;
    left = std::min(left, enemy->Position().x);
    right = std::max(right, enemy->Position().x);
    return false;
  }));
  EXPECT_LT(left, -0.5f);
  EXPECT_NEAR(right, kField.xMax, 0.1f);
}

}  // namespace
}  // namespace zorva::Starweft
