#include "platform/physics3d.h"

#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;

/// Writes down what its object is told.
class Witness3D : public Component {
 public:
  std::vector<std::string> events;
  Vec3 impactVelocity{0}, impactNormal{0};

 private:
  void OnContact3D(const Collision& collision) override {
    impactVelocity = collision.relativeVelocity;
    impactNormal = collision.normal;
    events.push_back("hit " + collision.other.Name());
  }
  void OnContactEnded3D(const Collision& collision) override {
    events.push_back("off " + collision.other.Name());
  }
  void OnZoneEntered3D(Collider& other) override { events.push_back("in " + other.Name()); }
  void OnZoneExited3D(Collider& other) override { events.push_back("out " + other.Name()); }
};

class Physics3DTest : public SceneTest {
 protected:
  template <class Shape, class Size>
  static Shape& Place(std::string name, Vec3 position, Size size) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    return object.Add<Shape>(size);
  }
};

TEST_F(Physics3DTest, BallsLandOrBounceOnAFloorWithoutABody) {
  Place<BoxCollider>("Floor", {0, -0.5f, 0}, Vec3(20, 1, 20));
  const auto drop = [](float x, float bounciness) -> Witness3D& {
    SphereCollider& ball = Place<SphereCollider>("Ball", {x, 2.5f, 0}, 0.5f);
    ball.bounciness = bounciness;
    ball.Object().Add<Rigidbody>();
    return ball.Object().Add<Witness3D>();
  };
  Witness3D& clay = drop(0, 0);
  Witness3D& rubber = drop(3, 0.9f);
  Wait(1.2f);

  EXPECT_THAT(clay.events, ElementsAre("hit Floor"));
  EXPECT_NEAR(clay.impactVelocity.y, std::sqrt(2 * 9.81f * 2), 0.3f);
  EXPECT_NEAR(clay.impactNormal.y, 1, 1e-3f);
  EXPECT_NEAR(clay.Object().Position().y, 0.5f, 0.03f);
  EXPECT_THAT(rubber.events, ElementsAre("hit Floor", "off Floor"));
  EXPECT_GT(rubber.Object().Position().y, 1.5f);

  clay.Object().SetPosition({0, 50, 0});
  Frames(1);
  EXPECT_NEAR(clay.Object().Position().y, 50, 0.1f);
  EXPECT_EQ(Driver::Count().bodies, 2);
}

TEST_F(Physics3DTest, AShotMeetsZonesByShapeAndKeepsItsCourse) {
  Witness3D* witness = nullptr;
  Build([&] {
    Place<BoxCollider>("Boundary", {0, 0, 0}, Vec3(20)).isTrigger = true;
    Place<SphereCollider>("Rock", {0, 0, 3}, 1.0f).isTrigger = true;
    // Only the boxes around the two overlap.
    Place<SphereCollider>("Missed", {1, 1, 6}, 1.0f).isTrigger = true;
    SphereCollider& shot = Place<SphereCollider>("Shot", {0, 0, 0}, 0.2f);
    shot.isTrigger = true;
    Rigidbody& body = shot.Object().Add<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({0, 0, 10});
    body.SetAngularVelocity({0, 100, 0});
    witness = &shot.Object().Add<Witness3D>();
  });
  Wait(1.5f);

  EXPECT_THAT(witness->events, ElementsAre("in Boundary", "in Rock", "out Rock", "out Boundary"));
  EXPECT_NEAR(glm::distance(witness->Object().Position(), Vec3(0, 0, 15)), 0, 0.01f);
  EXPECT_NEAR(witness->Object().EulerAngles().y, Repeat(glm::degrees(7 * 1.5f), 360), 1);
}

TEST_F(Physics3DTest, AKinematicMoverIsToldOfZonesWhereItIsPlaced) {
  Build([] { Place<BoxCollider>("Wall", {5, 0, 0}, Vec3(1)).isTrigger = true; });
  Witness3D& mover = Spawn<Witness3D>([](Witness3D& witness) {
    witness.Object().Add<BoxCollider>();
    witness.Object().Add<Rigidbody>().isKinematic = true;
  });
  for (const float x : {3.9f, 4.1f, 4.2f, 3.0f}) {
    mover.Object().SetX(x);
    Frames(1);
  }
  mover.Object().SetLocalScale(Vec3(4));
  Frames(1);
  EXPECT_THAT(mover.events, ElementsAre("in Wall", "out Wall", "in Wall"));
  EXPECT_EQ(mover.Object().Position(), Vec3(3, 0, 0));
}

TEST_F(Physics3DTest, RaysNeedNoBodiesAndFindTheNearestCollider) {
  BoxCollider& card = Place<BoxCollider>("Card", {0, 0, 5}, Vec3(4, 1, 0));
  card.Object().SetEulerAngles({0, 0, 90});
  SphereCollider& ball = Place<SphereCollider>("Ball", {0, 0, 2}, 0.5f);
  ball.Object().SetLocalScale(Vec3(2));
  ball.Object().layer = 3;

  const struct {
    Vec3 origin;
    float range;
    LayerMask layers;
    std::string expected;
  } cases[] = {
      {{0, 0, 0}, 100, {}, "Ball at 1"},    {{0, 0, 0}, 100, ~LayerMask::Of(3), "Card at 5"},
      {{0, 1.9f, 0}, 100, {}, "Card at 5"}, {{0, 0, 2}, 100, {}, "Card at 3"},
      {{1.9f, 0, 0}, 100, {}, "nothing"},   {{0, 0, 0}, 0.9f, {}, "nothing"},
      {{0, 0, 6}, 100, {}, "nothing"},
  };
  for (const auto& [origin, range, layers, expected] : cases) {
    const auto hit = Physics3D::Raycast({origin, {0, 0, 2}}, range, layers);
    EXPECT_EQ(hit ? fmt::format("{} at {:.3g}", hit->collider->Name(), hit->distance) : "nothing", expected);
  }
  EXPECT_NEAR(card.WorldBounds().size.y, 4, 1e-4f);
}

TEST(Terrain, CellsOutsideTheMapOrItsDataAreSafe) {
  Terrain terrain;
  terrain.alphamapSize = {2, 2};
  terrain.textureCount = 2;
  terrain.alphamaps = {1, 0, 0.75f, 0.25f, 0.5f, 0.5f};
  EXPECT_THAT(terrain.Alphamap({9, -9}), ElementsAre(0.75f, 0.25f));
  EXPECT_THAT(terrain.Alphamap({0, 1}), ElementsAre(0.5f, 0.5f));
  EXPECT_THAT(terrain.Alphamap({1, 1}), ElementsAre(0, 0));
}

}  // namespace
}  // namespace zorva
