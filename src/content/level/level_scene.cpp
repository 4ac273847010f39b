/*
 * Assembles the scene in which a tower is played. LevelScene first makes sure that there is
 * something to play, then creates the camera rig, the background on that camera and the builder
 * that uses the background, and finally the taps and the HUD. CameraRig and Taps stand apart so
 * that other scenes with a tower can use them too.
 */
#include "content/level/level_scene.h"

#include "content/level/geometry.h"
#include "content/level/hud.h"
#include "content/level/templates.h"
#include "content/sounds.h"
#include "content/theme.h"
#include "foundation/game_manager.h"
#include "tower/builder/bgr_controller.h"
#include "tower/builder/glow_bgr_controller.h"
#include "tower/builder/object_pooling.h"
#include "tower/play/input_handler.h"

namespace zorva::content {
namespace {

/// A quarter of a cell.
constexpr float kTapMargin = 0.2f;
constexpr int kPooledCopies = 2;

// `top` is measured from the rig, and the box hangs down from it. The gravity zone, with top 0 and
// height 9, has its centre at -4.5 and so covers the lower half of the view. As a child of the
// rig, a zone moves along with the camera.
SceneObject& Zone(SceneObject& rig, std::string name, float top, float height) {
  auto& zone = rig.AddChild(std::move(name), {0, top - height / 2, 0});
  zone.Add<BoxCollider2D>(Vec2(kZoneWidth, height)).isTrigger = true;
  return zone;
}

/// Smaller and livelier than the sky's own lights.
ParticleSystem& Sparks(SceneObject& sky, const ParticleSystem& lights) {
  auto& sparks = theme::Box(sky, "Sparks", Vec2(0)).Add<ParticleSystem>();
  sparks.sprite = art::Spark();
  sparks.loop = sparks.prewarm = true;
  sparks.duration = 6;
  sparks.rate = 9;
  sparks.area = lights.area;
  sparks.direction = {75, 105};
  sparks.speed = {20, 50};
  sparks.lifetime = {3, 6};
  sparks.size = {12, 30};
  sparks.spin = {-40, 40};
  sparks.fadeIn = sparks.fadeOut = 0.4f;
  return sparks;
}

Image& Background(Camera& camera) {
  Image& picture = theme::Sky(camera, art::Sky::Morning);
  SceneObject& sky = *picture.Object().Parent();
  sky.Add<BgrController>().targetImage = picture;
  auto& glow = sky.Add<GlowBgrController>();
  // The sky's own lights must be looked up before Sparks adds a second particle system under the
  // same sky, or the search could find the wrong one. Sparks also needs them to copy their area.
  glow.bgrLightParticleSystem = sky.GetComponentInChildren<ParticleSystem>();
  glow.glowParticleSystem = Sparks(sky, *glow.bgrLightParticleSystem);
  return picture;
}

void Builder(Image& background) {
  auto& object = SceneObject::Create("LevelCreator");
  auto& builder = object.Add<LevelCreator>();
  builder.spawnPos = object.AddChild("SpawnPoint");
  builder.itemHolder = SceneObject::Create("Tower");
  // The builder gets the function itself here, while the player and the base are passed as
  // finished templates.
  builder.blockTemplate = BlockTemplate;
  builder.zorvaPlayer = PlayerTemplate();
  builder.baseTemplate = BaseTemplate();
  // The endless data is loaded for an ordinary level as well.
  builder.infiniteModeData = LoadLevel(kEndlessLevel);
  builder.colliderPhysicsMaterial2D = Grip();
  builder.blocksSoundMaterial = PieceSoundMaterial();
  builder.altBlocksSoundMaterial = PieceSoundMaterial(SoundSet::Soft);
  builder.bgrImage = background;
  builder.musicAudioClips = sounds::LevelMusic();

  auto& pool = SceneObject::Create("Pool").Add<ObjectPooling>();
  pool.explosionEffect = BurstTemplate();
  pool.count = kPooledCopies;
}

}  // namespace

Camera& CameraRig() {
  auto& rig = SceneObject::Create("CameraRig");
  rig.SetY(kCameraStartY);
  rig.Add<FollowZorva>();
  Zone(rig, "GravityZone", 0, kViewHalfHeight).Add<GravityActivator>();
  // The top of this zone lies kDestroyZoneDepth below the rig, beneath the view's lower edge, so
  // pieces are out of sight when they reach it.
  Zone(rig, "DestroyZone", -kDestroyZoneDepth, kViewHalfHeight).tag = kDestroyTriggerTag;

  Camera& camera = theme::MainCamera(kViewHalfHeight);
  // Keeping the local placement makes the camera take on the rig's height. Keeping its world
  // position would leave it off by kCameraStartY from the zones.
  camera.Object().SetParent(rig, Keep::LocalPlacement);
  return camera;
}

void Taps() {
  auto& taps = SceneObject::Create("InputHandler").Add<InputHandler>();
  taps.clickSound = sounds::Tap();
  taps.altClickSound = sounds::Tap(SoundSet::Soft);
  taps.tapMargin = kTapMargin;
}

void LevelScene() {
  GameManager& game = *GameManager::instance;
  // This has to come before the builder and the HUD are made. It needs at least one category,
  // because front() on an empty list is undefined.
  if (!game.currentLevel && !game.isInfiniteMode) game.StartLevel(game.categoryInfos.front().name);

  Builder(Background(CameraRig()));
  Taps();
  Hud();
}

}  // namespace zorva::content
