/*
 * Moves scenery sideways in three ways. The spawner runs a chain of routines, each of which
 * launches one prop and follows it until it is past the far side. The bounds mover shifts its
 * object on each physics step and wraps it round a box whose place it reads afresh. The screen
 * mover reverses its horizontal speed when a 3D contact or zone callback comes in.
 */
#include "legacy/sidescroller/movers.h"

#include "legacy/sidescroller/bounds_box.h"
#include "platform/graphics/renderers.h"
#include "platform/random.h"

namespace zorva {
namespace {

/// How far past the opposite spawn point a prop flies.
constexpr float kPropOvershoot = 0.5f;

}  // namespace

void BackgroundPropSpawner::OnStart() {
  using namespace std::chrono;
  const auto withinSecond = Time::Today().time_since_epoch() % seconds(1);
  Random::Seed(uint64_t(duration_cast<milliseconds>(withinSecond).count()));
  Run(Spawn());
}

// NOLINTNEXTLINE(clang-diagnostic-infinite-recursion): each routine waits before it starts the next.
Routine BackgroundPropSpawner::Spawn() {
  co_await Seconds(Random::Range(minTimeBetweenSpawns, maxTimeBetweenSpawns));
  const bool facingLeft = Random::Range(0, 2) == 0;
  const Ref<SceneObject> prop = Launch(facingLeft);
  // Started before the flight is followed, so several props can be under way when a crossing lasts
  // longer than the wait.
  Run(Spawn());

  while (prop && !HasCrossed(*prop, facingLeft)) co_await NextFrame();
  Destroy(prop);
}

SceneObject& BackgroundPropSpawner::Launch(bool facingLeft) {
  const Vec3 start{facingLeft ? rightSpawnPosX : leftSpawnPosX, Random::Range(minSpawnPosY, maxSpawnPosY),
                   Object().Position().z};
  SceneObject& prop = Instantiate(backgroundProp, {.position = start, .rotation = kNoRotation});
  // Multiplying mirrors the prop for a flight to the right and keeps the template's own size.
  if (!facingLeft) prop.SetLocalScale(prop.LocalScale() * Vec3(-1, 1, 1));
  const float speed = Random::Range(minSpeed, maxSpeed);
  prop.GetComponent<Rigidbody2D>()->SetVelocity({facingLeft ? -speed : speed, 0});
  return prop;
}

bool BackgroundPropSpawner::HasCrossed(const SceneObject& prop, bool facingLeft) const {
  const float x = prop.Position().x;
  // With spawn points at -10 and 10, a prop flying left is done below -10.5, and one flying right
  // above 10.5.
  return facingLeft ? x < leftSpawnPosX - kPropOvershoot : x > rightSpawnPosX + kPropOvershoot;
}

void MoveInsideBounds::OnStart() {
  if (!bounds) bounds = FindObject(kBackgroundBoundsName);
  boundsCollider = bounds->GetComponent<BoxCollider2D>();
  // Measured once, so scaling the object later does not move the limits at which it wraps.
  if (const auto renderer = GetComponent<Renderer>()) rendererBounds = renderer->WorldBounds();
}

void MoveInsideBounds::OnFixedStep() {
  const Rect box = BoundsBox(*boundsCollider);
  // A box from -10 to 10 and a width of 4 give limits of -12 and 12, so an object placed by its
  // middle is out of the box before it jumps.
  const float minX = box.min.x - rendererBounds.size.x / 2;
  const float maxX = box.Max().x + rendererBounds.size.x / 2;

  Object().Translate(speed);
  const float x = Object().Position().x;
  // Only the limit ahead is tested, so an object that starts beyond the other one drifts in
  // instead of jumping.
  if (speed.x < 0 && x < minX) Object().SetX(maxX);
  if (speed.x > 0 && x > maxX) Object().SetX(minX);
}

void MoveInsideScreen::TurnRound(std::string_view cause) {
  speed.x = -speed.x;
  Log("{} turned round at a {}", Name(), cause);
}

}  // namespace zorva
