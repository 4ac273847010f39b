/*
 * Exercises bodies, colliders, triggers and queries in a stepped 2D world. Builders such as Crate
 * and Zone place objects, Wait or Frames moves time on, and a Witness records what its object is
 * told, in short lines such as "hit Floor" or "in Piece". Take empties that record, so an
 * expectation covers just what happened since the previous one. Many positions sit close to a
 * limit, so small changes to the numbers can alter what a test proves.
 */
#include "platform/physics2d.h"

#include <bit>

#include "platform/error.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Lines = std::vector<std::string>;

// Corners run counterclockwise from the lower left.
PolygonCollider2D::Part Slab(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

/// Writes down what its object is told.
class Witness : public Component {
 public:
  // Hands over the lines and leaves the record empty.
  Lines Take() { return std::exchange(events_, {}); }

  int keptCount = 0;
  Vec2 impactVelocity{0}, impactPoint{0}, impactNormal{0};
  // Runs inside the physics callback, after the line is recorded, on hits and on zone entries.
  std::function<void(Collider2D&)> onMeeting;

 private:
  void OnContact(const Collision2D& collision) override {
    impactVelocity = collision.relativeVelocity;
    impactPoint = collision.point;
    impactNormal = collision.normal;
    Meet("hit ", collision.other);
  }
  void OnContactKept(const Collision2D&) override { ++keptCount; }
  void OnContactEnded(const Collision2D& collision) override {
    events_.push_back("off " + collision.other.Name());
  }
  void OnZoneEntered(Collider2D& other) override { Meet("in ", other); }
  void OnZoneKept(Collider2D&) override { ++keptCount; }
  void OnZoneExited(Collider2D& other) override { events_.push_back("out " + other.Name()); }

  void Meet(const std::string& how, Collider2D& other) {
    events_.push_back(how + other.Name());
    if (onMeeting) onMeeting(other);
  }

  Lines events_;
};

class Physics2DTest : public SceneTest {
 protected:
  static SceneObject& At(std::string name, Vec2 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(Vec3(position, 0));
    return object;
  }

  /// Without a body; its top is at `top`.
  static SceneObject& Floor(float top = 0) {
    SceneObject& floor = At("Floor", {0, top - 0.5f});
    floor.Add<BoxCollider2D>(Vec2(20, 1));
    return floor;
  }

  static Rigidbody2D& Crate(std::string name, Vec2 position, BodyType type = BodyType::Dynamic) {
    SceneObject& object = At(std::move(name), position);
    // The default box is 1 unit wide and high, so crates placed 1.02 apart start with a gap of
    // 0.02.
    object.Add<BoxCollider2D>();
    Rigidbody2D& body = object.Add<Rigidbody2D>();
    body.SetType(type);
    return body;
  }

  Witness& Zone(Vec2 position, Vec2 size) {
    return Spawn<Witness>([&](Witness& witness) {
      witness.Object().name = "Zone";
      witness.Object().SetPosition(Vec3(position, 0));
      witness.Object().Add<BoxCollider2D>(size).isTrigger = true;
    });
  }

  static Vec2 Where(const Component& component) { return component.Object().Position(); }

  /// Topples a crooked stack under a moved, scaled holder and removes it. Gives a hash of every pose.
  uint64_t ToppleStack(const std::function<void(SceneObject&)>& eachFrame = {}) {
    SceneObject& holder = At("Holder", {0.3f, 0.7f});
    holder.SetLocalScale(Vec3(0.9f));
    Floor().SetParent(holder);
    std::vector<Ref<SceneObject>> crates;
    for (int i = 0; i < 12; ++i) {
      // Each crate is shifted 0.17 further to the side, so the twelfth stands 1.87 off the first
      // and the stack cannot hold.
      crates.push_back(Crate("Crate", {0.17f * float(i), 0.5f + 1.02f * float(i)}).Object());
      crates.back()->SetParent(holder);
    }

    uint64_t hash = 0;
    for (int frame = 0; frame < 90; ++frame) {
      // Removing a crate in mid fall brings the ending of contacts into the result. Its pose is
      // still hashed afterwards.
      if (frame == 20) crates[3]->SetActive(false);
      if (eachFrame) eachFrame(holder);
      Frames(1);
      // The raw bits of both coordinates go into the hash, in crate order, so a difference in the
      // last bit of one float in one frame changes the result.
      for (const Ref<SceneObject>& crate : crates)
        hash = hash * 31 + std::bit_cast<uint64_t>(Vec2(crate->Position()));
    }
    // Takes the floor and crates along, so the next run in the same world starts without them.
    DestroyNow(holder);
    return hash;
  }
};

TEST_F(Physics2DTest, ALandingIsToldOnceToBothSidesHoweverManyPartsTouch) {
  Witness& floor = Floor().Add<Witness>();
  SceneObject& arch = At("Arch", {0, 5});
  // Two legs and a beam across their tops. Both feet land, yet only one hit may be told.
  arch.Add<PolygonCollider2D>(
      std::vector{Slab({-1, 0}, {-0.5f, 1}), Slab({0.5f, 0}, {1, 1}), Slab({-1, 0.5f}, {1, 1})});
  Rigidbody2D& body = arch.Add<Rigidbody2D>();
  Witness& witness = arch.Add<Witness>();
  Wait(3);

  EXPECT_THAT(witness.Take(), ElementsAre("hit Floor"));
  EXPECT_THAT(floor.Take(), ElementsAre("hit Arch"));
  // A fall of 5 units ends at the root of 2 * 9.81 * 5, about 9.9. It is positive because each
  // side is told how the other moves relative to itself.
  EXPECT_NEAR(witness.impactVelocity.y, std::sqrt(2 * 9.81f * 5), 0.2f);
  EXPECT_EQ(floor.impactVelocity, -witness.impactVelocity);
  // The normal points towards the object being told: up for the arch, down for the floor.
  EXPECT_NEAR(witness.impactNormal.y, 1, 1e-3f);
  EXPECT_NEAR(floor.impactNormal.y, -1, 1e-3f);
  EXPECT_NEAR(witness.impactPoint.y, 0, 0.05f);
  EXPECT_NEAR(Where(body).y, 0, 0.03f);

  // Asleep, it is neither reported nor written to.
  ASSERT_TRUE(body.IsSleeping());
  // The count is read and set to zero, so that the check after the next wait sees only calls made
  // during sleep.
  EXPECT_GT(std::exchange(witness.keptCount, 0), 0);
  const uint32_t version = arch.PlacementVersion();
  Wait(1);
  EXPECT_EQ(witness.keptCount, 0);
  EXPECT_EQ(arch.PlacementVersion(), version);
}

TEST_F(Physics2DTest, OverlappingPartsCountOnceInMassAndBalance) {
  // Five cells in an L, the corner covered three times.
  const auto parts = std::vector{Slab({0, 0}, {3, 1}), Slab({0, 0}, {1, 3}), Slab({0, 0}, {1, 2})};
  SceneObject& piece = At("Piece", {0, 0});
  piece.Add<PolygonCollider2D>(parts);
  Rigidbody2D& body = piece.Add<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetAngularVelocity(90);
  Wait(1);
  EXPECT_NEAR(piece.EulerAngles().z, 88, 2);
  // The five cell centres average to 5.5 / 5 = 1.1 on both axes. A free body turns about that
  // point, so it stays in place; counting the overlaps would shift it.
  EXPECT_NEAR(glm::distance(piece.ToWorld({1.1f, 1.1f, 0}), Vec3(1.1f, 1.1f, 0)), 0, 1e-3f);

  // The areas of the parts add up to 3 + 3 + 2 = 8, but together they cover 5.
  EXPECT_EQ(body.Mass(), 5);
  body.SetType(BodyType::Kinematic);
  piece.SetActive(false);
  EXPECT_EQ(body.Mass(), 5);
  piece.SetLocalScale({-2, 1, 1});
  // Twice the width doubles the area, and the mirroring does not make it negative.
  EXPECT_EQ(body.Mass(), 10);
  // A mass set by hand replaces the one from the area.
  body.SetMass(0.3f);
  EXPECT_EQ(body.Mass(), 0.3f);
}

TEST_F(Physics2DTest, TakingTheSupportAwayWakesWhatRestedOnIt) {
  const std::function<void(SceneObject&)> ways[] = {
      [](SceneObject& support) { support.SetActive(false); },
      [](SceneObject& support) { DestroyNow(support); },
      [](SceneObject& support) { support.SetX(5); },
      [](SceneObject& support) { support.SetLocalScale(Vec3(0)); },
      [](SceneObject& support) { support.As<Collider2D>()->SetEnabled(false); },
      [](SceneObject& support) { support.As<Rigidbody2D>()->SetType(BodyType::Dynamic); },
  };
  for (const auto& takeAway : ways) {
    // Each way gets a fresh scene, because the last one left its support moved, changed or
    // destroyed.
    Restart();
    Rigidbody2D& support = Crate("Support", {0, 0}, BodyType::Kinematic);
    Rigidbody2D& load = Crate("Load", {0, 1.02f});
    Wait(2);
    // The load has to be asleep first, since a sleeping body would hang in the air if nothing woke
    // it.
    ASSERT_TRUE(load.IsSleeping());
    takeAway(support.Object());
    Wait(1);
    // Free fall covers nearly 5 units in a second, so -2 leaves no doubt that the load came loose.
    EXPECT_LT(Where(load).y, -2) << "way " << &takeAway - ways;
  }
}

TEST_F(Physics2DTest, ThawingASupportNeitherBreaksItsContactsNorJoltsTheStack) {
  Floor();
  // The support floats 0.015 above the floor, so it has a little way to drop once thawed.
  Rigidbody2D& support = Crate("Support", {0, 0.515f}, BodyType::Kinematic);
  Witness& load = Crate("Load", {0, 1.53f}).Object().Add<Witness>();
  Wait(2);
  load.Take();
  const float height = Where(load).y;

  support.SetType(BodyType::Dynamic);
  // A single step, because a jolt could be over by the end of a longer wait.
  Physics2D::Step();
  EXPECT_NEAR(Where(load).y, height, 1e-3f);
  Wait(1);
  // Neither "off" nor a second "hit" may be told: the contact has to carry over the change of
  // type.
  EXPECT_THAT(load.Take(), IsEmpty());

  support.Object().SetActive(false);
  Frames(1);
  EXPECT_THAT(load.Take(), ElementsAre("off Support"));
}

TEST_F(Physics2DTest, SwitchingOffOrFreezingStopsABody) {
  Rigidbody2D& pooled = Crate("Pooled", {0, 0});
  Rigidbody2D& frozen = Crate("Frozen", {3, 0});
  pooled.SetAngularVelocity(100);
  Wait(1);
  ASSERT_LT(pooled.Velocity().y, -9);

  // Frozen in mid fall, it must stop on the spot with no remaining speed.
  frozen.SetType(BodyType::Kinematic);
  const Vec2 frozenAt = Where(frozen);
  pooled.Object().SetActive(false);
  // A body switched off leaves the count, so just the frozen one remains.
  EXPECT_EQ(Driver::Count().bodies, 1);
  pooled.SetType(BodyType::Kinematic);
  pooled.Object().SetActive(true);
  pooled.Object().SetPosition({0, 7, 0});
  Wait(1);
  // Switched back on as kinematic, it has to stay exactly where it was put, with neither the old
  // fall nor the old spin.
  EXPECT_EQ(Where(pooled), Vec2(0, 7));
  EXPECT_EQ(pooled.AngularVelocity(), 0);
  EXPECT_EQ(Where(frozen), frozenAt);
}

TEST_F(Physics2DTest, ChildCollidersShapeTheBodyAndAParentCarriesIt) {
  Floor();
  SceneObject& holder = At("Holder", {0, 0});
  SceneObject& cart = holder.AddChild("Cart", {0, 3, -1});
  Witness& witness = cart.Add<Witness>();
  // The cart has no collider of its own. The leg's centre is 1 below it and the box reaches 0.5
  // further, so the cart comes to rest at 1.5.
  cart.AddChild("Leg", {0, -1, 0}).Add<BoxCollider2D>();
  cart.Add<Rigidbody2D>();
  Wait(2);
  // Moving the parent takes the body along. The cart's z of -1 has to survive the simulation as
  // well.
  holder.SetX(4);
  Wait(1);
  EXPECT_NEAR(glm::distance(cart.Position(), Vec3(4, 1.5f, -1)), 0, 0.03f);
  EXPECT_THAT(witness.Take(), testing::Contains("hit Floor"));
}

TEST_F(Physics2DTest, AZoneOnAMovingRigSeesFrozenBodiesButNotBareColliders) {
  Floor(-10);
  Witness& piece = Crate("Piece", {0, -10}, BodyType::Kinematic).Object().Add<Witness>();
  SceneObject& rig = At("Rig", {0, 0});
  Witness& zone = Zone({0, 0}, {8, 8});
  zone.Object().SetParent(rig);
  Wait(1);
  // The zone reaches 4 down, to -9.4, and the crate's top is at -9.5, so they just miss. At -5.6
  // they overlap by 0.1.
  rig.SetY(-5.4f);
  Frames(1);
  EXPECT_THAT(zone.Take(), IsEmpty());

  rig.SetY(-5.6f);
  Frames(1);
  EXPECT_THAT(zone.Take(), ElementsAre("in Piece"));
  // The zone now reaches down to -12, well into the floor, which has no body and so is not told.
  rig.SetY(-8);
  Wait(1);
  EXPECT_THAT(zone.Take(), IsEmpty());
  // A frozen body is announced when it enters, but not as being kept.
  EXPECT_EQ(zone.keptCount, 0);

  // The zone shrinks to -8.5 at its lowest and so lets go of the crate without having moved.
  zone.Object().As<BoxCollider2D>()->SetSize({8, 1});
  Frames(1);
  EXPECT_THAT(piece.Take(), ElementsAre("in Zone", "out Zone"));
}

TEST_F(Physics2DTest, WhatAppearsInsideAZoneEntersIt) {
  Witness& zone = Zone({0, 0}, {20, 20});
  Rigidbody2D& body = Crate("Piece", {0, 0});
  body.SetGravityScale(0);
  SceneObject& piece = body.Object();
  // Makes one change, runs one frame and gives what the zone was told in it.
  const auto after = [&](const std::function<void()>& change) {
    change();
    Frames(1);
    return zone.Take();
  };
  const auto flick = [](SceneObject& object) {
    object.SetActive(false);
    object.SetActive(true);
  };
  // Leaving and entering again must both be told, even when off and on happen between two frames.
  const auto anew = ElementsAre("out Piece", "in Piece");

  EXPECT_THAT(after([] {}), ElementsAre("in Piece"));
  EXPECT_GT(zone.keptCount, 0);
  EXPECT_THAT(after([&] { flick(zone.Object()); }), anew);
  EXPECT_THAT(after([&] { flick(piece); }), anew);
  // A jump to 5 stays within the zone but counts as a new appearance, while the nudge of 0.1 after
  // it does not.
  EXPECT_THAT(after([&] { piece.SetX(5); }), anew);
  EXPECT_THAT(after([&] { piece.SetX(5.1f); }), IsEmpty());
  EXPECT_THAT(after([&] {
                body.SetType(BodyType::Kinematic);
                piece.SetX(5);
              }),
              anew);
}

TEST_F(Physics2DTest, CallbacksMayDestroyAnythingOrThrow) {
  Witness& zone = Zone({0, 0}, {20, 20});
  Rigidbody2D& first = Crate("First", {0, 0});
  const Ref<SceneObject> second = Crate("Second", {0.9f, 0}).Object();
  // The callback destroys its own object, another one touching it, adds a third and then throws.
  first.Object().Add<Witness>().onMeeting = [&](Collider2D&) {
    DestroyNow(second);
    DestroyNow(first.Object());
    Crate("Third", {0, 5});
    throw EngineError("clumsy");
  };
  Frames(2);
  ExpectErrors(1);
  // Second is gone before its turn and is never announced. Third stands inside the zone and enters
  // once it is simulated, so the thrown error did not stop the world.
  EXPECT_THAT(zone.Take(), ElementsAre("in First", "in Third"));
}

TEST_F(Physics2DTest, QueriesSeeObjectsWhereTheyAreNow) {
  // The zone covers everything below but is not on layer 8, so the mask keeps it out of the
  // results.
  const LayerMask pieces = LayerMask::Of(8);
  Zone({0, 0}, {40, 40});
  SceneObject& corner = At("Corner", {0, 0});
  const Ref<Collider2D> ell =
      corner.Add<PolygonCollider2D>(std::vector{Slab({0, 0}, {3, 1}), Slab({0, 0}, {1, 3})});
  SceneObject& disc = At("Disc", {0, 0});
  const Ref<Collider2D> ball = disc.Add<CircleCollider2D>();
  corner.layer = disc.layer = 8;
  // No frame runs after these changes, so the queries must pick them up themselves. The turn lays
  // the arms along x -3 to 0 and along y 0 to 3.
  corner.SetEulerAngles({0, 0, 90});
  disc.SetPosition({6, 0.5f, 0});
  disc.SetLocalScale(Vec3(2));

  EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 0.5f}, pieces), ell);
  EXPECT_EQ(Physics2D::OverlapPoint(ell->InnerPoint(), pieces), ell);
  // The point is 0.3 from the upright arm, which ends at x -1, so a radius of 0.2 misses and 0.4
  // reaches.
  EXPECT_FALSE(Physics2D::OverlapPoint({-1.3f, 2}, pieces, 0.2f));
  EXPECT_EQ(Physics2D::OverlapPoint({-1.3f, 2}, pieces, 0.4f), ell);
  // Both shapes are within 10, and the nearer one wins: the ball starts at 5, only 0.1 away.
  EXPECT_EQ(Physics2D::OverlapPoint({4.9f, 0.5f}, pieces, 10), ball);
  // A start inside a shape hits it, even without a direction.
  EXPECT_EQ(Physics2D::Raycast({6.9f, 0.5f}, {0, 0}, pieces), ball);
  // The length of the direction does not limit the ray, which meets the ball before the corner
  // behind it.
  EXPECT_EQ(Physics2D::Raycast({500, 0.5f}, {-3, 0}, pieces), ball);
  EXPECT_EQ(Physics2D::Raycast({-0.5f, 0.5f}, {1, 0}, pieces), ell);
  EXPECT_FALSE(Physics2D::Raycast({8, 0.5f}, {1, 0}, pieces));
  EXPECT_NEAR(glm::distance(ell->WorldBounds().Min(), Vec3(-3, 0, 0)), 0, 1e-5f);
  disc.SetActive(false);
  EXPECT_FALSE(Physics2D::OverlapPoint({6, 0.5f}, pieces));
  EXPECT_THROW(PolygonCollider2D({PolygonCollider2D::Part(9)}), EngineError);
}

// Recorded solutions rest on this number. If it changes, they have to be recorded again.
TEST_F(Physics2DTest, AStackFallsTheSameWayInEveryBuildAndWhateverWentBefore) {
  constexpr uint64_t kPinned = 18270042497834879177u;
  // Far from the stack, so its presence must not alter the result.
  At("Wall", {50, 0}).Add<BoxCollider2D>();
  EXPECT_EQ(ToppleStack(), kPinned);
  // The second run shares the world with the first, so leftovers of the earlier one would show.
  EXPECT_EQ(ToppleStack(), kPinned);

  // Gives the world another body's history before the last run.
  Rigidbody2D& stray = Crate("Stray", {0, -900});
  Wait(1);
  DestroyNow(stray.Object());
  const auto meddle = [](SceneObject& holder) {
    // Writing the same position back and asking a query in every frame must not disturb the
    // simulation.
    holder.SetLocalPosition(holder.LocalPosition());
    Physics2D::OverlapPoint({1, 1});
  };
  EXPECT_EQ(ToppleStack(meddle), kPinned);
}

TEST_F(Physics2DTest, FarDownAStackSettlesAndCreepsAsItDoesAtTheTop) {
  constexpr float kDepth = -3500;
  Crate("Anchor", {0, 0}, BodyType::Kinematic);
  Witness& floor = Floor(kDepth).Add<Witness>();
  // The zone reaches 1.2 above the floor. Settled crates cover 0 to 1 and 1 to 2, so it holds the
  // lowest two and no others.
  Witness& zone = Zone({0, kDepth}, {4, 2.4f});
  Rigidbody2D* top = nullptr;
  // The pointer ends up on the last crate, the top of the stack.
  for (int i = 0; i < 8; ++i) top = &Crate(std::to_string(i), {0, kDepth + 0.52f + 1.02f * float(i)});
  // Each step of this is less than a float can add to 3500.
  Rigidbody2D& snail = Crate("Snail", {5, kDepth + 3});
  snail.SetGravityScale(0);
  snail.SetVelocity({0.02f, 0.006f});
  Wait(10);

  EXPECT_TRUE(top->IsSleeping());
  EXPECT_NEAR(Where(*top).x, 0, 0.05f);
  // Ten seconds at 0.006 add 0.06. Adding each step to the world position in floats would lose
  // that movement.
  EXPECT_NEAR(Where(snail).y, kDepth + 3.06f, 0.005f);
  EXPECT_NEAR(floor.impactPoint.y, kDepth, 0.05f);
  EXPECT_THAT(zone.Take(), UnorderedElementsAre("in 0", "in 1"));
}

}  // namespace
}  // namespace zorva
