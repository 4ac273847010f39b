/*
 * Tests the choice and playing of impact and slide sounds in 2D, in 3D and on terrain. The
 * constructor builds the sound players and one shared material; Box makes bodies that use it,
 * Ground gives them something to hit, and the tests let time pass and look at the effects pool or
 * at audio sources. Some skip the physics and ask the material or the terrain directly.
 */
#include "content/sounds.h"
#include "foundation/klonder/klonder_temp_audio_pool.h"
#include "foundation/klonder/klonder_terrain.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/physics3d.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

namespace sounds = content::sounds;
using Types = KlonderTypeList;

class KlonderTest : public SceneTest {
 protected:
  KlonderTest() {
    Build(content::SoundPlayers);
    material->name = "Wood";
    material->RelativeVelocityThreshold = {1, 5};
    material->FallbackTypeIndex = 1;
    material->AudioSets = {{Types::kHard, sounds::Impacts(), sounds::Slide()},
                           {Types::kSoft, {sounds::Splash()}}};
    // Called once the sets and the fallback are in place; a test that changes them calls it again.
    // Fallback index 1 yields the hard set, so it is not a position in AudioSets.
    material->Activate();
  }

  static void Ground(Vec2 place, Vec2 size) {
    auto& ground = SceneObject::Create("Ground");
    ground.SetPosition({place, 0});
    ground.Add<BoxCollider2D>(size);
  }

  KlonderObject& Box(Vec2 place, Vec2 velocity) {
    auto& box = SceneObject::Create("Box");
    box.SetPosition({place, 0});
    box.Add<Rigidbody2D>().SetVelocity(velocity);
    box.Add<BoxCollider2D>();
    auto& sound = box.Add<KlonderObject>();
    sound.SoundMaterial = material;
    return sound;
  }

  // Reads the pool's cursor as a count, which starts at 0 and moves on as effects play.
  static int EffectsPlayed() { return SoundFxManager::mInstance->currentAudioSourceIndex; }

  std::shared_ptr<KlonderMaterial> material = std::make_shared<KlonderMaterial>();
};

TEST_F(KlonderTest, SpeedAlongTheNormalAndTheOtherSurfaceChooseTheClip) {
  auto& plain = SceneObject::Create("Plain");
  auto& masked = SceneObject::Create("Masked");
  masked.layer = 3;
  material->CollisionMask = ~LayerMask::Of(3);
  auto& soft = SceneObject::Create("Soft");
  auto cloth = std::make_shared<KlonderMaterial>();
  cloth->MaterialTypeKey = Types::kSoft;
  soft.Add<KlonderObject>().SoundMaterial = cloth;

  const auto knocks = sounds::Impacts();
  // Only speed along the normal counts, in either direction: 9 sideways with 0.9 down stays below
  // the threshold of 1 and is silent. Exactly 1 gives the first knock, 4.9 the third, and 50 is
  // held to the last. Soft cloth picks the splash, and layer 3 is masked out.
  const struct {
    const SceneObject& other;
    Vec2 velocity;
    AudioClip clip;
  } cases[] = {
      {plain, {0, -0.9f}, {}},       {plain, {9, -0.9f}, {}},          {plain, {0, -1}, knocks[0]},
      {plain, {0, 4.9f}, knocks[2]}, {plain, {0, -50}, knocks.back()}, {soft, {0, -3}, sounds::Splash()},
      {masked, {0, -3}, {}},
  };
  for (const auto& [other, velocity, clip] : cases) {
    EXPECT_EQ(material->GetImpactAudio(other, Vec3(velocity, 0), kUp, Vec3(0)).Name(), clip.Name())
        << other.name << " at " << velocity.x << ", " << velocity.y;
  }
}

TEST_F(KlonderTest, FaultyMaterialsAndContainersAreSkipped) {
  material->AudioSets.push_back({Types::kSoft, {sounds::Ding()}});
  material->FallbackTypeIndex = 9;
  material->Activate();
  EXPECT_EQ(TimesLogged("Klonder Material Wood has duplicate audio set for Material Type \"Soft\"."), 1);
  EXPECT_EQ(material->GetAudioSet(Types::kSoft)->Impacts.front(), sounds::Splash());
  EXPECT_EQ(material->FallbackTypeKey, KlonderMaterial::kNoFallback);

  Box({0, 0}, {0, 0}).AddAudioContainer(Types::kOther);
  Frames(1);
  EXPECT_EQ(TimesLogged("Klonder Object Box has an audio container for an invalid Material Type!"), 1);
}

TEST_F(KlonderTest, TwoContactsAtOnceKnockOnceAndASlowOneNever) {
  material->UseCollisionVelocity = false;
  // The grounds span -0.9 to -0.1 and 0.1 to 0.9, so the box lands on both sides of the gap in one
  // fall.
  Ground({-0.5f, -1}, {0.8f, 1});
  Ground({0.5f, -1}, {0.8f, 1});
  const Ref<SceneObject> gentle = Box({0, 0.03f}, {0, 0}).Object();
  Wait(0.5f);
  EXPECT_EQ(EffectsPlayed(), 0);

  DestroyNow(gentle);
  Box({0, 0.5f}, {0, 0});
  Wait(0.5f);
  EXPECT_EQ(EffectsPlayed(), 1);
}

TEST_F(KlonderTest, OnlyPositionalImpactsSoundWithEffectsOff) {
  SoundFxManager::mInstance->TurnOn(false);
  Ground({0, -1}, {20, 1});
  // Only the box at 4 asks for a clip at the point of contact, so the temporary source appears
  // there, outside the pool.
  Box({-4, 1}, {0, 0});
  Box({4, 1}, {0, 0}).PlayClipAtPoint = true;
  ASSERT_TRUE(driver->WaitUntil([] { return bool(FindComponent<KlonderTempAudio>()); }, 1));
  EXPECT_NEAR(FindComponent<KlonderTempAudio>()->Object().Position().x, 4, 0.01f);
  EXPECT_EQ(EffectsPlayed(), 0);
  Wait(1);
  EXPECT_FALSE(FindComponent<KlonderTempAudio>());
}

TEST_F(KlonderTest, InSpaceTheGroundKnocksAndAZoneOnlyForAnObjectThatHitsTriggers) {
  SceneObject::Create("Ground").Add<BoxCollider>(Vec3(20, 1, 20));
  auto& zone = Spawn<BoxCollider>([](BoxCollider& made) { made.isTrigger = true; });
  zone.Object().SetY(3);
  // Falling from 5, the ball passes the zone at 3 before it meets the ground; with HitsTriggers
  // set, the zone adds the second knock.
  for (const auto& [hitsTriggers, knocks] : {std::pair{false, 1}, {true, 2}}) {
    const int before = EffectsPlayed();
    auto& ball = Spawn<KlonderObject>([&, hits = hitsTriggers](KlonderObject& made) {
      made.Object().SetY(5);
      made.Object().Add<Rigidbody>();
      made.Object().Add<SphereCollider>();
      made.SoundMaterial = material;
      made.HitsTriggers = hits;
    });
    Wait(2);
    EXPECT_EQ(EffectsPlayed() - before, knocks) << hitsTriggers;
    DestroyNow(ball.Object());
  }
}

TEST_F(KlonderTest, ASlidingBoxScrapesUntilItStops) {
  Ground({0, -1}, {40, 1});
  auto& box = Box({0, 0.01f}, {6, 0});
  // Lets the box make its own container and slide source, which the test then finds at index 0.
  box.AutoCreateSources = true;
  Wait(0.4f);
  ASSERT_EQ(box.AudioContainers.size(), 1u);
  const Ref<AudioSource> scrape = box.AudioContainers[0].SlideAudio;
  EXPECT_TRUE(scrape->IsPlaying());
  EXPECT_GT(scrape->volume, 0.3f);
  Wait(3);
  EXPECT_FALSE(scrape->IsPlaying());
}

TEST_F(KlonderTest, TerrainSoundsLikeItsTextures) {
  auto mud = std::make_shared<KlonderMaterial>();
  mud->MaterialTypeKey = Types::kSoft;
  auto& ground = Spawn<KlonderTerrain>([&](KlonderTerrain& it) {
    it.Object().SetPosition({10, 0, 0});
    it.Terrain = it.Object().Add<Terrain>();
    it.Terrain->size = {8, 1, 8};
    it.Terrain->alphamapSize = {2, 1};
    it.Terrain->textureCount = 3;
    // Weights of the three textures for each of two cells, which cover x 10 to 14 and 14 to 18.
    // The heaviest texture names the material: the first with 0.5 at x 11, mud with 0.9 at x 17.
    it.Terrain->alphamaps = {0.5f, 0.2f, 0.3f, 0, 0.9f, 0.1f};
    it.SoundMaterials = {material, mud, material};
  });
  Frames(1);
  EXPECT_EQ(ground.GetKlonderMaterial({11, 0, 1}), material);
  EXPECT_EQ(ground.GetKlonderMaterial({17, 0, 1}), mud);
  // Textures 0 and 2 share the hard material, so their weights are averaged: (0 + 0.1) / 2 = 0.05
  // here and (0.5 + 0.3) / 2 = 0.4 at x 11.
  EXPECT_FLOAT_EQ(ground.GetComposition({17, 0, 1}).at(Types::kHard).Average(), 0.05f);
  EXPECT_FLOAT_EQ(ground.GetComposition({11, 0, 1}).at(Types::kHard).Average(), 0.4f);
}

}  // namespace
}  // namespace zorva
