/*
 * Stacks the tower from the top down. A block is placed at `spawnPos` and coloured, then
 * `spawnPos` drops by the block's height and `totalDistance` grows by the same amount, so the next
 * block fits directly below. A full build resets this state, stacks, puts the base at the bottom
 * and the player piece on top; a later call to add blocks carries on from where the last one
 * stopped. Endless mode takes its blocks from the pool, other levels make them from templates.
 */
#include "foundation/game_manager.h"
#include "foundation/level_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "tower/builder/level_creator.h"
#include "tower/builder/object_pooling.h"
#include "tower/builder/stepwise.h"
#include "tower/hud/level_gui_manager.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

/// One block in so many of the endless tower is a separator.
constexpr int kSeparatorInterval = 10;

void ShowDistance(float totalDistance) {
  const LevelGuiManager& hud = *LevelGuiManager::instance;
  hud.distanceSlider->minValue = 0;
  hud.distanceSlider->maxValue = totalDistance;
  if (!hud.distanceTextField) return;
  hud.distanceTextField->text = fmt::format("{:g}", totalDistance);
  hud.distanceTextField->Object().SetActive(LevelManager::isCheatMode);
}

}  // namespace

Routine LevelCreator::StartSpawn(int count, bool stepwise) {
  Log("LevelCreator::StartSpawn START - count={}", count);
  spawnPos->SetPosition(originalSpawnPos);
  colorIndex = levelData->shouldRandomizeStartColor ? Random::Generator().Index(newColors.size()) : 0;
  totalDistance = 0;
  co_await SpawnStep2(count, stepwise);

  if (!GameManager::instance->isInfiniteMode) {
    // `spawnPos` now marks the underside of the last block. Three blocks of height 1 from y = 0
    // leave it at -3, with a `totalDistance` of 3. Endless mode gets no base, as its tower keeps
    // growing there.
    Instantiate(baseTemplate, {itemHolder, spawnPos->Position(), kNoRotation, true});
  }
  ShowDistance(totalDistance);
  PlacePlayer();
  Log("LevelCreator::StartSpawn DONE - count={}", count);
  co_await PauseIf(stepwise);
}

void LevelCreator::PlacePlayer() {
  // Uses the saved starting place, since `spawnPos` has moved to the bottom.
  const Vec3 position{originalSpawnPos.x, originalSpawnPos.y + kPlayerHeight, 0};
  playerObj = Instantiate(zorvaPlayer, {itemHolder, position, kNoRotation, true});
  PlayerZorva& player = *playerObj->GetComponent<PlayerZorva>();
  player.startingY = position.y;
  player.InitAfterBlocksAreReady();
}

void LevelCreator::SpawnStep2(int count) { Run(SpawnStep2(count, false)); }

Routine LevelCreator::SpawnStep2(int count, bool stepwise) {
  Log("LevelCreator::SpawnStep2 START - count={} numOfBlockGroupSpawned={} {}", count, numOfBlockGroupSpawned,
      stepwise);
  // Counted before the loop, so the whole batch sees the new total when separators are chosen.
  // After a start with 8, adding blocks singly gives totals of 9 and 10, and the second is a
  // separator.
  numOfBlockGroupSpawned += count;
  const bool useAltSounds = LevelGuiManager::GetShouldUseAltSFX();
  // A call starts at the first template again. In endless mode the template only has to exist; the
  // pool chooses the block. `cmp_less` compares the signed count correctly, so a negative one
  // stacks nothing.
  for (size_t i = 0; std::cmp_less(i, count) && i < blocks.size(); ++i) {
    if (!blocks[i]) continue;
    co_await PauseAtItem(i, stepwise);
    const Ref<BlockScript> block = PlaceBlock(blocks[i]);
    co_await ColorBlock(block, useAltSounds, stepwise);

    // A block of height 2 scaled by 0.5 takes up 1 unit.
    const float height = block->height * block->Object().LocalScale().y;
    spawnPos->SetPosition(block->Object().Position() - height * kUp);
    totalDistance += height;
  }
  Log("LevelCreator::SpawnStep2 END - count={} numOfBlockGroupSpawned={}", count, numOfBlockGroupSpawned);
}

BlockScript& LevelCreator::PlaceBlock(const Template& source) {
  const Vec3 origin{Vec2(spawnPos->Position()), 0};
  Ref<SceneObject> object;
  if (GameManager::instance->isInfiniteMode) {
    ObjectPooling& pool = *ObjectPooling::instance;
    const bool isSeparator = numOfBlockGroupSpawned % kSeparatorInterval == 0;
    object = isSeparator ? pool.GetSpawnedSeparatorBlock() : pool.GetSpawnedBlock();
    object->SetParent(itemHolder);
    object->SetPosition(origin);
    // Being active is what marks a copy as taken, so this must happen before the pool is asked
    // again. It also has to precede the loop over the pieces.
    object->SetActive(true);
  } else {
    object = Instantiate(source, {itemHolder, origin, kNoRotation, true});
  }

  if (!colliderPhysicsMaterial2D) LogError("LevelCreator ERROR colliderPhysicsMaterial2D not set!!!");
  BlockScript& block = *object->GetComponent<BlockScript>();
  // A pooled block may come back with its pieces displaced by earlier play.
  for (const auto& piece : block.pieces) {
    piece->ResetPosition();
    piece->SetColliderMaterial(colliderPhysicsMaterial2D);
  }
  return block;
}

// The palette advances per piece or per block. With five colours and a block of three pieces,
// starting at index 0 and with `colorDistance` 0, the pieces get 0, 1 and 2 and the next block
// starts at 3; per block, they share 0 and the next starts at 1.
Routine LevelCreator::ColorBlock(Ref<BlockScript> block, bool useAltSounds, bool stepwise) {
  for (size_t i = 0; i < block->pieces.size(); ++i) {
    const Ref<PieceScript> piece = block->pieces[i];
    if (levelData->shouldRecolor) {
      co_await PauseAtItem(i, stepwise);
      piece->Recolor(levelData->fillColor, levelData->outlineColor);
    }
    piece->Tint(ColorOf(*piece, *block));
    piece->SetSoundMaterial(useAltSounds ? altBlocksSoundMaterial : blocksSoundMaterial);
    if (spriteMaterial) piece->SetMaterial(spriteMaterial);
    if (!levelData->shouldUsePerBlockColor) AdvancePalette();
  }
  if (levelData->shouldUsePerBlockColor) AdvancePalette();
}

// With a positive `colorDistance`, colour depends on the piece's height within its block. At
// distance 2, an offset of -2.5 is floored to -3, which gives band 1 and the colour after the
// current one.
Color LevelCreator::ColorOf(const PieceScript& piece, const BlockScript& block) const {
  if (levelData->shouldRandomizeColors) return Random::Pick(newColors);
  if (levelData->colorDistance <= 0) return newColors[colorIndex];
  const float offset = piece.Object().Position().y - block.Object().Position().y;
  const int band = std::abs(TruncateToInt(std::floor(offset))) / levelData->colorDistance;
  return newColors[(colorIndex + size_t(band)) % newColors.size()];
}

void LevelCreator::AdvancePalette() { colorIndex = (colorIndex + 1) % newColors.size(); }

void LevelCreator::InfiniteModeStartSpawn() {
  constexpr int kBlocks = 4;
  for (int i = 0; i < kBlocks; ++i) InfiniteModeSpawnBlock();
}

// Places the block relative to this object and leaves `spawnPos`, `totalDistance` and the block
// count alone. `newColors` must have been filled by an earlier build.
void LevelCreator::InfiniteModeSpawnBlock() {
  constexpr float kHeightAboveBuilder = 3;
  Log("LevelCreator::InfiniteModeSpawnBlock");
  SceneObject& block = ObjectPooling::instance->GetSpawnedBlock();
  block.SetPosition(Object().Position() + kHeightAboveBuilder * kUp);
  block.SetRotation(kNoRotation);
  // A copy that has never been on doesn't know its pieces yet.
  block.SetActive(true);
  for (const auto& piece : block.GetComponent<BlockScript>()->pieces) {
    piece->ResetPosition();
    piece->Tint(Random::Pick(newColors));
  }
}

}  // namespace zorva
