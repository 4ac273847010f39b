#include "content/samples/shooter/ships.h"

#include "content/samples/sample_parts.h"
#include "content/sounds.h"
#include "legacy/shooter/destruction.h"
#include "legacy/shooter/manouvers.h"
#include "legacy/shooter/motion.h"
#include "legacy/shooter/player_controller.h"
#include "legacy/shooter/weapons.h"
#include "platform/tween.h"
#include "tower/play/tags.h"

namespace zorva::content::samples {
namespace {

using namespace Starweft;

constexpr float kFaceUp = 90;
/// The same for all, because hazards that catch up with each other explode.
constexpr float kHazardSpeed = 5.5f;

// A hazard comes into being in sight, below the bar along the top, and grows to its size from this share.
constexpr float kWarpStartScale = 0.2f;
constexpr float kWarpSeconds = 0.35f;

constexpr Color kPilotPink = Color::Hex(0xff4470);
constexpr Color kMint = Color::Hex(0x6fe3c1);
constexpr Color kOrange = Color::Hex(0xffab66);
constexpr Color kLilac = Color::Hex(0xc4b0ff);
constexpr Color kIce = Color::Hex(0x8fc8ff);

/// Keeps a flat picture facing up however its parent is turned, and shows a tumbling body as a spin.
class FacesUp : public Component {
 private:
  void OnLateFrame() override {
    const auto body = Object().GetComponentInParent<Rigidbody>();
    const Vec3 spin = body ? body->AngularVelocity() : Vec3(0);
    degrees_ += glm::degrees(std::copysign(glm::length(spin), spin.y)) * Time::Delta();
    Object().SetEulerAngles({kFaceUp, degrees_, 0});
  }

  float degrees_ = 0;
};

/// Grows out of a point where it appears, so that a hazard does not pop into sight.
class WarpsIn : public Component {
 private:
  void OnCreate() override {
    const Vec3 size = Object().LocalScale();
    Object().SetLocalScale(size * kWarpStartScale);
    tween::ScaleTo(Object(), size, {.time = kWarpSeconds, .ease = Ease::OutBack});
  }
};

/// Gives the object a body that meets others without pushing them, and a picture, which is returned.
SceneObject& Craft(SceneObject& object, std::string_view picture, float radius, Color tint = kWhite) {
  object.Add<Rigidbody>().useGravity = false;
  object.Add<SphereCollider>(radius).isTrigger = true;
  auto& look = FlatChild(object, "Picture");
  look.Add<SpriteRenderer>(Art(picture), tint).sortingLayer = SortingLayer::Puzzle;
  return look;
}

Template Explosion(Color color, int chipCount) {
  return {"Explosion", [=](SceneObject& object) {
            auto& flat = FlatChild(object, "Chips");
            flat.Add<FacesUp>();
            auto& chips = Burst(flat, art::Confetti(), chipCount);
            chips.palette = {color, color, theme::kPaper};
            chips.speed = {3, 10};
            chips.drag = 3.5f;

            auto& flash = flat.AddChild("Flash");
            flash.SetLocalScale(Vec3(4.5f));
            flash.Add<SpriteRenderer>(art::Glow(), color).sortingLayer = SortingLayer::ParticleLayer;
            flash.Add<ScaleDown>().multiplier = 0.8f;
            Voice(object, sounds::Explosion(), 0.7f).playOnCreate = true;
            object.Add<DestroyByTime>().lifetime = 1.5f;
          }};
}

void Harmful(SceneObject& object, Template explosion, int score) {
  auto& hazard = object.Add<DestroyByContact>();
  hazard.explosion = std::move(explosion);
  hazard.playerExplosion = Explosion(kPilotPink, 60);
  hazard.scoreValue = score;
}

void Bolt(SceneObject& object, Color color, float speed, float radius) {
  Craft(object, "shooter/bolt", radius, color);
  object.Add<Mover>().speed = speed;
  // It shows nothing, but tells the bullet on this object when it is out of sight.
  object.Add<SpriteRenderer>().size = Vec2(radius);
}

void BuildPlayerBolt(SceneObject& object) {
  Bolt(object, theme::kGold, 17, 0.25f);
  object.Add<Bullet>();
}

void BuildEnemyBolt(SceneObject& object) {
  Bolt(object, kMint, -9.5f, 0.14f);
  object.Add<EnemyBullet>();
  Harmful(object, {}, 0);
}

SceneObject& Hazard(SceneObject& object, std::string_view picture, float radius, Color tint = kWhite) {
  object.Add<Enemy>();
  object.Add<Mover>().speed = -kHazardSpeed;
  object.Add<WarpsIn>();
  return Craft(object, picture, radius, tint);
}

Template Rock(Color color, float scale, int score) {
  return {"Rock", [=](SceneObject& object) {
            object.SetLocalScale(Vec3(scale));
            Hazard(object, "shooter/rock", 0.72f, color).Add<FacesUp>();
            object.Add<RandomRotator>().tumble = 2.5f;
            Harmful(object, Explosion(color, 18), score);
          }};
}

void BuildSaucer(SceneObject& object) {
  Hazard(object, "shooter/saucer", 0.68f);
  Harmful(object, Explosion(kMint, 26), 50);

  auto& moves = object.Add<EvasiveManouver>();
  moves.startWait = {0.4f, 1};
  moves.manouverTime = {0.8f, 1.4f};
  moves.manouverWait = {0.5f, 1};
  moves.dodge = 4;
  moves.smoothing = 7;
  moves.tilt = 7;
  moves.boundary = kField;

  auto& weapon = object.Add<WeaponController>();
  weapon.shot = {"EnemyBolt", BuildEnemyBolt};
  weapon.shotSpawn = object.AddChild("Muzzle", {0, 0, -1});
  weapon.delay = 0.6f;
  weapon.fireRate = 1.6f;
  Voice(object, sounds::Shot(), 0.3f).pitch = 0.67f;
}

void BuildDart(SceneObject& object) {
  Hazard(object, "shooter/dart", 0.6f);
  Harmful(object, Explosion(kOrange, 22), 30);

  auto& moves = object.Add<ZigZagManouver>();
  moves.manouverTime = {0.6f, 0.9f};
  moves.smoothing = 12;
  moves.tilt = 8;
  moves.boundary = kField;
}

void Exhaust(SceneObject& ship) {
  auto& flame = FlatChild(ship, "Exhaust", {0, 0, -0.75f}).Add<ParticleSystem>();
  flame.sprite = art::Disc();
  flame.palette = {theme::kGold, kOrange, theme::kPaper};
  flame.loop = true;
  flame.rate = 50;
  flame.direction = {262, 278};
  flame.speed = {3, 5};
  flame.lifetime = {0.15f, 0.3f};
  flame.size = {0.22f, 0.36f};
  flame.endScale = 0.1f;
}

}  // namespace

SceneObject& FlatChild(SceneObject& parent, std::string name, Vec3 position) {
  auto& child = parent.AddChild(std::move(name), position);
  child.SetLocalEulerAngles({kFaceUp, 0, 0});
  return child;
}

void PlayerShip() {
  auto& ship = SceneObject::Create("Player");
  ship.tag = kPlayerTag;
  ship.SetZ(-6);
  // Smaller than it looks, so that a near miss is a miss.
  Craft(ship, "shooter/ship", 0.42f);
  Exhaust(ship);
  Voice(ship, sounds::Shot(), 0.45f);

  auto& pilot = ship.Add<PlayerController>();
  pilot.speed = 10;
  pilot.tilt = 3.5f;
  pilot.boundary = kField;
  pilot.shot = {"Bolt", BuildPlayerBolt};
  pilot.shotSpawn = ship.AddChild("Muzzle", {0, 0, 1});
  pilot.fireRate = 0.26f;
}

std::vector<Template> Hazards() {
  return {Rock(kLilac, 1.15f, 10), Rock(kIce, 0.75f, 20), {"Dart", BuildDart}, {"Saucer", BuildSaucer}};
}

}  // namespace zorva::content::samples
