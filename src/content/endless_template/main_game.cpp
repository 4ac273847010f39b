/*
 * Builds the template's play scene, as an open run or as a challenge with star lines. MainGame
 * sets up camera, sky and HUD, then Spawner makes the blocks and the player, and Run adds blocks
 * below as the camera descends. For a challenge, a StarLine is placed at the depth of each star
 * that is still to be earned. GameManager and the statics of LevelCreator and Challenge carry the
 * state that these parts share.
 */
#include "ads/inert_ads.h"
#include "content/cues.h"
#include "content/endless_template/template_scenes.h"
#include "content/level/geometry.h"
#include "content/level/level_scene.h"
#include "content/level/templates.h"
#include "content/menus/menu_parts.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "legacy/endless_template/block_spawner.h"
#include "legacy/endless_template/star_line_script.h"
#include "platform/error.h"
#include "screens/effects/ghost_sprites.h"
#include "screens/effects/particle_bursts.h"
#include "screens/effects/scale_effects.h"
#include "tower/builder/object_pooling.h"
#include "tower/play/player_zorva.h"
#include "tower/play/tags.h"

namespace zorva::content {
namespace {

/// The spawn points are fixed, so of the endless mode's blocks only those of one height serve.
constexpr int kBlockRows = 4;
constexpr float kBlockHeight = kBlockRows * kCellSize;
constexpr int kStartingBlocks = 5;
/// The tower always reaches this far below the camera: well past the gravity zone.
constexpr float kTowerReach = 1.7f * kViewHalfHeight;

constexpr Vec2 kStarLineSize{2 * PlayerZorva::kSideLimit, 0.1f};

// Wraps the plain template instead of changing it. The copy of `plain` is needed because the
// template is built later, after this function has returned, and the plain build has to run first,
// since it makes the "Face" that the trail goes on.
Template TrailingPlayer(const art::Skin& skin) {
  const Template plain = PlayerTemplate(skin);
  return {plain.name, [plain](SceneObject& object) {
            plain.build(object);
            auto& trail = object.FindChild("Face")->Add<GhostSprites>();
            trail.trailSize = 7;
            trail.color = kWhite.WithAlpha(0.33f);
          }};
}

BlockSpawner& Spawner() {
  const auto endless = LoadLevel(kEndlessLevel);
  if (!endless) throw EngineError("the template's tower needs the endless mode's blocks");

  auto& spawner = SceneObject::Create("BlockSpawner").Add<BlockSpawner>();
  spawner.newColors = endless->colors;
  spawner.blocksSoundMaterial = PieceSoundMaterial();
  spawner.altBlocksSoundMaterial = PieceSoundMaterial(SoundSet::Soft);
  // Keeps the order of art::kSkins, so an index into the one list fits the other.
  for (const art::Skin& skin : art::kSkins) spawner.zorvaPlayer.push_back(TrailingPlayer(skin));
  for (const BlockLayout& layout : endless->blocks) {
    if (layout.size.y == kBlockRows) spawner.blocks.push_back(BlockTemplate(layout, *endless));
  }

  auto& points = SceneObject::Create("SpawnPoints");
  // The player's point comes first in the list, and the block points follow it.
  spawner.spawnPos.emplace_back(points.AddChild("PlayerPoint", LevelCreator::kPlayerHeight * kUp));
  // Five points at 0, -1, -2, -3 and -4 block heights, so the starting tower has no gaps and ends
  // at -5.
  for (int i = 0; i < kStartingBlocks; ++i) {
    spawner.spawnPos.emplace_back(points.AddChild("BlockPoint", -float(i) * kBlockHeight * kUp));
  }
  // Run takes the tower's foot as this position plus kSpawnHeight. That gives -5 block heights at
  // the start, just where the last starting block ends.
  spawner.Object().SetY(-kStartingBlocks * kBlockHeight - BlockSpawner::kSpawnHeight);

  auto& pool = SceneObject::Create("Pool").Add<ObjectPooling>();
  // Takes the spawner's list as it is now, so the loop that fills it has to come before.
  pool.blockTemplates = spawner.blocks;
  pool.explosionEffect = BurstTemplate();
  return spawner;
}

/// Does what the tower builder does in a level: it opens the run, and keeps the tower growing.
void Run(BlockSpawner& spawner, Camera& camera) {
  // Clears what an earlier run may have left in the shared state, before anything in this scene
  // starts.
  GameManager& game = *GameManager::instance;
  game.isInfiniteMode = false;
  game.currentScore = 0;
  LevelCreator::isReadyToPlay = false;

  SceneObject& object = spawner.Object();
  // The player is set up on the first frame, and only then is play declared open; until that
  // moment `isReadyToPlay` stays false.
  AtStart(object, [] {
    FindComponent<PlayerZorva>()->InitAfterBlocksAreReady();
    LevelCreator::isReadyToPlay = true;
  });
  EachFrame(object, [&] {
    // Adds at most one block a frame, while the foot is no more than kTowerReach below the camera.
    // Each new block moves the spawner down by one block height, so the next frame measures from
    // the new foot. Without that step the blocks would keep coming at the same height.
    const float foot = object.Position().y + BlockSpawner::kSpawnHeight;
    if (camera.Object().Position().y - foot > kTowerReach) return;
    spawner.SpawnBlock();
    object.Translate(-kBlockHeight * kUp);
  });
}

SpriteRenderer& GoldPart(SceneObject& line, std::string name, Sprite sprite, float x) {
  auto& part =
      line.AddChild(std::move(name), x * kRight).Add<SpriteRenderer>(std::move(sprite), theme::kGold);
  part.sortingLayer = SortingLayer::ParticleLayer;
  return part;
}

SceneObject& StarLinePicture(SceneObject& line) {
  constexpr int kDotsEachWay = 7;
  constexpr float kDotStep = 0.4f, kDotSize = 0.18f, kStarsFromMiddle = 3.45f;
  auto& picture = line.AddChild("Picture");
  // Fifteen dots from -2.8 to 2.8, 0.4 apart. Each has an ink rim of 1.5 * 0.18 = 0.27 across,
  // which shows 0.045 around the dot.
  for (int i = -kDotsEachWay; i <= kDotsEachWay; ++i) {
    SpriteRenderer& rim = GoldPart(picture, "Rim", art::Disc(), float(i) * kDotStep);
    rim.size = Vec2(1.5f * kDotSize);
    rim.color = theme::kInk;
    GoldPart(picture, "Dot", art::Disc(), float(i) * kDotStep).size = Vec2(kDotSize);
  }
  // One star beyond each end of the dotted row, which stops at 2.8.
  for (const float x : {-kStarsFromMiddle, kStarsFromMiddle}) {
    auto& pulse = GoldPart(picture, "Star", art::Glyph(art::Icon::Star), x).Object().Add<PulsationScript>();
    pulse.targetScale = Vec3(1.25f);
    pulse.speed = 0.4f;
    pulse.delayTime = 0.7f;
  }
  return picture;
}

ParticleSystemController& StarLineSparks(SceneObject& line) {
  auto& sparks = line.AddChild("Sparks").Add<ParticleSystem>();
  sparks.sortingLayer = SortingLayer::ParticleLayer;
  sparks.sprite = art::Spark();
  sparks.startColor = theme::kGold;
  // The burst waits for the Play call in StarLine. The sparks hang on the line and not on its
  // picture, so they still show when the picture is hidden.
  sparks.playOnActivate = false;
  sparks.burst = 40;
  sparks.area = kStarLineSize;
  sparks.speed = {1, 4};
  sparks.drag = 2;
  sparks.size = {0.3f, 0.7f};
  return line.Add<ParticleSystemController>();
}

void StarLine(int challenge, int star) {
  auto& line = SceneObject::Create("StarLine");
  line.SetY(-Challenge::StarDepth(challenge, star));
  auto& zone = line.Add<BoxCollider2D>(kStarLineSize);
  // A trigger notices the player without getting in the way of the fall.
  zone.isTrigger = true;
  auto& script = line.Add<StarLineScript>();
  script.currentLevel = challenge;

  SceneObject& picture = StarLinePicture(line);
  ParticleSystemController& sparks = StarLineSparks(line);
  // Each star has a sound of its own; `at` throws if there are more stars than sounds.
  sparks.sound = sounds::Stars().at(size_t(star));
  EachFrame(line, [&] {
    // Falling past a line earns nothing.
    if (GameManager::instance->gameOver) zone.SetEnabled(false);
    // A nonzero `script.i` is taken as the sign that the line was crossed. The picture's own
    // active state serves as the "already done" flag, so the sparks play only once.
    if (script.i == 0 || !picture.IsActiveSelf()) return;
    picture.SetActive(false);
    sparks.Play();
  });
}

}  // namespace

void MainGame() {
  const std::optional<int> challenge = Challenge::current;
  Camera& camera = CameraRig();
  theme::Sky(camera, challenge ? Challenge::Sky(*challenge) : art::Sky::Endless);
  AddScreenController<ScreenController>().musicAudioClip = sounds::LevelMusic().front();
  MainGameHud();
  SceneObject::Create("GameOverAds").Add<GameOverAds>();
  Run(Spawner(), camera);
  Taps();
  if (!challenge) return;
  for (int star = Challenge::StarsEarned(*challenge); star < Challenge::kStars; ++star)
    StarLine(*challenge, star);
}

}  // namespace zorva::content
