/*
 * Places the player piece and the first blocks at authored spawn points, and later adds blocks
 * from a pool. Both ways end in `Dress`, which gives the pieces their colors and sound material.
 * `OnStart` needs the `GameManager` instance, and `SpawnBlock` needs the pool's.
 */
#include "legacy/endless_template/block_spawner.h"

#include "foundation/authored_list.h"
#include "foundation/game_manager.h"
#include "platform/random.h"
#include "tower/builder/object_pooling.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva::inline Kestrava {
namespace {

SceneObject& Place(const Template& source, const SceneObject& point) {
  return Instantiate(source, {.position = point.Position(), .rotation = kNoRotation});
}

}  // namespace

void BlockSpawner::OnCreate() {
  if (!instance) instance = this;
}

void BlockSpawner::OnStart() {
  if (!HasEntry(*this, "spawnPos", spawnPos)) return;
  const int skin = GameManager::instance->selectedSkin;
  if (HasEntry(*this, "zorvaPlayer", zorvaPlayer, skin)) Place(zorvaPlayer[size_t(skin)], *spawnPos.front());

  // Starts at 1 because point 0 belongs to the player piece. An empty block list ends the loop at
  // its first check.
  for (size_t i = 1; i < spawnPos.size() && HasEntry(*this, "blocks", blocks); ++i) {
    Dress(*Place(Random::Pick(blocks), *spawnPos[i]).GetComponent<BlockScript>());
  }
}

void BlockSpawner::SpawnBlock() {
  SceneObject& object = ObjectPooling::instance->GetSpawnedBlock();
  object.SetPosition(Object().Position() + kSpawnHeight * kUp);
  object.SetRotation(kNoRotation);
  // First, because a copy that has never been on doesn't know its pieces yet.
  object.SetActive(true);
  const BlockScript& block = *object.GetComponent<BlockScript>();
  // A pooled block may have been used before, with its pieces moved out of place.
  for (const auto& piece : block.pieces) piece->ResetPosition();
  Dress(block);
}

void BlockSpawner::Dress(const BlockScript& block) const {
  const bool hasColors = HasEntry(*this, "newColors", newColors);
  const bool useAltSounds = LevelGuiManager::GetShouldUseAltSFX();
  for (const auto& piece : block.pieces) {
    // Picked anew for each piece, so one block can mix colors.
    if (hasColors) piece->Tint(Random::Pick(newColors));
    piece->SetSoundMaterial(useAltSounds ? altBlocksSoundMaterial : blocksSoundMaterial);
  }
}

}  // namespace zorva::inline Kestrava
