/*
 * Lays out the side-scrolling course and its backdrop, in world units, from the constant tables at
 * the top. Course turns each table row into an object with colliders and then adds the goal and
 * the sea, while Scenery adds the layers that move behind. At places an object, Show gives it a
 * picture and a drawing order, and Block gives it an unseen box that is solid until the caller
 * makes it a trigger. Spray returns a recipe that is run later, whenever a burst is wanted.
 */
#include "content/samples/strip/landscape.h"

#include "content/samples/sample_parts.h"
#include "content/samples/strip/hopper.h"
#include "content/sounds.h"
#include "legacy/sidescroller/bounds_box.h"
#include "legacy/sidescroller/movers.h"
#include "legacy/sidescroller/parallax.h"
#include "legacy/sidescroller/removal.h"
#include "platform/physics3d.h"

namespace zorva::content::samples {
namespace {

constexpr float kLength = 72;
/// How far the land goes on past either end, for the camera that knows no bounds.
constexpr float kOverhang = 30;
// The sea's parts are all placed from this, so they move together when it changes.
constexpr float kSeaLevel = -2.6f;
// Islands reach down to this height by default, and the solid sea floor has its top here.
constexpr float kSeaFloor = -6;
constexpr float kWaveTileWidth = 18;
// Spans y from -7 to 19, so its upper edge is 26 above the lower one, not at 26.
constexpr Rect kView{{0, -7}, {kLength, 26}};
/// Longer, because the runner's camera stops a screen before its end; and a whole number of pairs of wave
/// tiles, so that the sea's jump back can't be seen.
constexpr Rect kBackground{kView.min, {6 * kWaveTileWidth, kView.size.y}};
// Must lie on the last ledge, which begins at 59, or the flag would stand over water.
constexpr float kGoalX = 66;

/// From the back.
enum Depth { kFarHills = -6, kNearHills, kClouds, kBirds, kLand, kThings, kSea = 2 };

// The edges of a piece of land. Giving a bottom makes it a floating platform; without one it goes
// down to the sea floor.
struct Ledge {
  float left, right, top;
  float bottom = kSeaFloor;
};

// Gaps between neighbours are 2.3 to 2.5 wide, such as 14 to 16.5. The fifth ledge floats over the
// fourth and leaves 3 units of headroom, enough for the runner, who is 1.24 tall. The first and
// last run past the ends by the overhang.
constexpr std::array<Ledge, 9> kLedges{{{-kOverhang, 14, 0},
                                        {16.5f, 22, 0.8f},
                                        {24.5f, 28.2f, 2},
                                        {30.5f, 38, 0},
                                        {30.5f, 33.5f, 4.2f, 3},
                                        {40.5f, 43.5f, 1.2f, 0},
                                        {46, 49, 2.6f, 1.4f},
                                        {51.5f, 56.5f, 1},
                                        {59, kLength + kOverhang, 0}}};
constexpr std::array<Vec2, 7> kStars{
    {{10.2f, 2.8f}, {19, 2}, {26.2f, 3.2f}, {32, 5.5f}, {42, 2.5f}, {47.5f, 5.8f}, {58.5f, 4.2f}}};
// Both are centred half a unit above ledges whose top is 0.
constexpr std::array<Vec2, 2> kCrates{{{11.5f, 0.5f}, {36, 0.5f}}};

SceneObject& At(std::string name, Vec2 position) {
  auto& object = SceneObject::Create(std::move(name));
  object.SetPosition({position, 0});
  return object;
}

// Every object made by At has z 0, so the sorting order alone decides what covers what. The
// renderer is returned so that the caller can stretch it through its size.
SpriteRenderer& Show(SceneObject& object, Sprite sprite, Depth depth, Color tint = kWhite) {
  auto& renderer = object.Add<SpriteRenderer>(std::move(sprite), tint);
  renderer.sortingOrder = depth;
  return renderer;
}

// The object goes to the middle of the rectangle because the collider is centred on its object.
BoxCollider2D& Block(std::string name, const Rect& box) {
  return At(std::move(name), box.Center()).Add<BoxCollider2D>(box.size);
}

void Island(const Ledge& ledge) {
  // The ledge {16.5, 22, 0.8} gives a box from (16.5, -6) that is 5.5 wide and 6.8 high.
  const Rect box{{ledge.left, ledge.bottom}, {ledge.right - ledge.left, ledge.top - ledge.bottom}};
  SceneObject& island = Block("Island", box).Object();
  island.layer = kGroundLayer;
  Sprite picture = Art("strip/island");
  // The borders keep their shape while the middle stretches, so islands of different sizes can
  // share one picture.
  picture.border = {.left = 44, .bottom = 38, .right = 44, .top = 82};
  Show(island, picture, kLand).size = box.size;
}

void Star(Vec2 position) {
  auto& star = At("Star", position);
  star.tag = kStarTag;
  Show(star, Art("strip/star"), kThings);
  // A trigger, so that the runner passes through the star instead of bumping into it.
  star.Add<CircleCollider2D>(0.55f).isTrigger = true;
  star.Add<Destroyer>();
}

void Crate(Vec2 position) {
  auto& crate = At("Crate", position);
  // On the ground layer like the islands, so the hopper can jump from a crate too.
  crate.layer = kGroundLayer;
  Show(crate, Art("strip/crate"), kThings);
  auto& body = crate.Add<Rigidbody2D>();
  body.SetMass(0.3f);
  body.SetGravityScale(2);
  crate.Add<BoxCollider2D>();
}

void Goal() {
  auto& goal = At(std::string(kGoalName), {kGoalX, 1.9f});
  Show(goal, Art("strip/flag"), kThings);
  // Too tall to jump over.
  goal.Add<BoxCollider2D>(Vec2(1, kView.size.y)).isTrigger = true;
  // The runner's camera stops well short of this, and must have the flag in view by then.
  At("TerrainGoal", {kLength + 4, 0}).Add<BoxCollider2D>().isTrigger = true;
}

void Sea() {
  auto& waves = At("Waves", {0, kSeaLevel - 1});
  auto& tile = Show(waves.AddChild("1"), Art("strip/waves"), kSea);
  // Dividing by the picture's own width makes the tile exactly 18 units wide whatever the art
  // measures, which the width of the background bounds relies on.
  tile.Object().SetLocalScale({kWaveTileWidth / tile.LocalBounds().size.x, 1.4f, 1});
  waves.Add<ParallaxWux>();
  waves.Add<MoveInsideBounds>().speed = {-0.012f, 0, 0};

  constexpr float kDeep = 20;
  const Vec2 span{kLength + 2 * kOverhang, kDeep};
  auto& deep = At("Deep", {kLength / 2, kSeaLevel - 2 - kDeep / 2});
  Show(deep, art::Rounded(), kSea, Color::Hex(0x3fa9dc)).size = span;
  // Its top is at -6, while the kill zone below starts at -3.6. Whatever falls in thus has 2.4
  // units of the zone to cross before it meets solid ground.
  Block("SeaFloor", {{-kOverhang, kSeaFloor - kDeep}, span});

  BoxCollider2D& zone = Block("KillZone", {{-kOverhang, kSeaLevel - 1 - kDeep}, span});
  zone.isTrigger = true;
  zone.Object().Add<Remover>().splash = Spray("Splash", Color::Hex(0xd9f6ff));
  Voice(zone.Object(), sounds::Splash());
}

// Returns the parent of the tiles, so that the parallax can shift the whole row by moving one
// object.
SceneObject& Hills(float y, float scale, Depth depth, Color color) {
  auto& layer = At("Hills", {0, y});
  const Sprite picture = Art("strip/hills");
  const float width = picture.LocalRect().size.x * scale;
  // Starts at -30 and stops before 102. A tile width of 40, for instance, would give tiles at -30,
  // 10, 50 and 90.
  for (float x = -kOverhang; x < kLength + kOverhang; x += width) {
    auto& tile = layer.AddChild("Tile", {x, 0, 0});
    // A little too wide, which hides the seams.
    tile.SetLocalScale({scale * 1.003f, scale, 1});
    Show(tile, picture, depth, color);
  }
  return layer;
}

void Clouds() {
  for (const Vec3 cloud :
       {Vec3(5, 6, 1), Vec3(20, 7.5f, 1.4f), Vec3(38, 6.5f, 1.1f), Vec3(57, 8, 1.3f), Vec3(84, 7, 1.2f)}) {
    // The third number of a cloud is its size, not a depth: At takes a Vec2 and so drops it. It
    // also scales the speed below, so bigger clouds drift faster, 0.0084 for a size of 1.4.
    auto& object = At("Cloud", cloud);
    object.SetLocalScale(Vec3(cloud.z));
    Show(object, Art("strip/cloud"), kClouds, kWhite.WithAlpha(0.9f));
    object.Add<MoveInsideBounds>().speed = {0.006f * cloud.z, 0, 0};
  }
}

void BuildBird(SceneObject& bird) {
  Show(bird, Art("strip/bird"), kBirds);
  // Kinematic, so that gravity doesn't pull the bird down.
  bird.Add<Rigidbody2D>().SetType(BodyType::Kinematic);
}

void Birds() {
  auto& spawner = SceneObject::Create("Birds").Add<BackgroundPropSpawner>();
  spawner.backgroundProp = {"Bird", BuildBird};
  // Birds start one unit outside the course, at -1 or 73.
  spawner.leftSpawnPosX = -1;
  spawner.rightSpawnPosX = kLength + 1;
  spawner.minSpawnPosY = 4;
  spawner.maxSpawnPosY = 8;
  spawner.minTimeBetweenSpawns = 1;
  spawner.maxTimeBetweenSpawns = 3;
  spawner.minSpeed = 2.5f;
  spawner.maxSpeed = 4.5f;
}

// Unlike the rest of the course, the bee has a 3D body and 3D colliders. Its fences stand at x
// 16.2 and 22.2, 3 units to either side of its home.
void Bee() {
  constexpr Vec2 kHome{19.2f, 4.2f};
  constexpr Vec2 kRange{3, 0};
  auto& bee = At("Bee", kHome);
  Show(bee, Art("strip/bee"), kThings);
  bee.Add<Rigidbody>().isKinematic = true;
  bee.Add<SphereCollider>();
  bee.Add<MoveInsideScreen>().speed = {0.03f, 0, 0};
  for (const Vec2 end : {kHome - kRange, kHome + kRange})
    At("BeeFence", end).Add<BoxCollider>().isTrigger = true;
}

}  // namespace

void Course() {
  // Both bounds are triggers because the runner moves about inside them; solid boxes would push it
  // out.
  Block(std::string(kBoundsName), kView).isTrigger = true;
  Block(std::string(kBackgroundBoundsName), kBackground).isTrigger = true;
  // Each wall is one unit thick and lies just outside the course, from -1 to 0 and from 72 to 73.
  for (const float x : {-1.0f, kLength}) Block("End", {{x, 0}, {1, kView.size.y}});
  std::ranges::for_each(kLedges, Island);
  std::ranges::for_each(kStars, Star);
  std::ranges::for_each(kCrates, Crate);
  Goal();
  Sea();
}

void Scenery() {
  auto& parallax = SceneObject::Create("Parallax").Add<BackgroundParallax>();
  parallax.backgrounds = {Hills(-1.2f, 1, kNearHills, Color::Hex(0x8fd6b8)),
                          Hills(-0.2f, 1.4f, kFarHills, Color::Hex(0xa9d8e4))};
  parallax.parallaxScale = -0.4f;
  parallax.parallaxReductionFactor = 0.7f;
  // So high that the layers never lag.
  parallax.smoothing = 1000;
  Clouds();
  Birds();
  Bee();
}

Template Spray(std::string name, Color color) {
  // The colour is captured by value because the recipe runs long after Spray has returned.
  return {std::move(name), [color](SceneObject& object) {
            auto& drops = Burst(object, art::Disc(), 22);
            drops.palette = {color, kWhite};
            // Degrees, evenly spread about straight up at 90. With the speed and gravity below,
            // the fastest drop rises about 9 * 9 / (2 * 20), or 2 units.
            drops.direction = {50, 130};
            drops.speed = {3, 9};
            drops.gravity = {0, -20};
            drops.size = {0.18f, 0.45f};
            auto& timer = object.Add<Destroyer>();
            timer.destroyOnAwake = true;
            // Waits for the longest possible lifetime, so that the object doesn't go while a drop
            // is still showing.
            timer.awakeDestroyDelay = drops.lifetime.max;
          }};
}

}  // namespace zorva::content::samples
