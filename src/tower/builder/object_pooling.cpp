/*
 * Lends out inactive copies of blocks and bursts, and makes more when none is free. Handing one
 * out does not mark it: the caller must switch it on before asking again, and switching it off
 * makes it available once more. The templates come from the level builder, which must have them
 * ready before a restart.
 */
#include "tower/builder/object_pooling.h"

#include "foundation/game_manager.h"
#include "platform/error.h"
#include "platform/random.h"
#include "tower/builder/level_creator.h"

namespace zorva {
namespace {

constexpr int kRandomPicks = 100;

/// A rebuild destroys the copies that were in the tower.
bool IsFree(const Ref<SceneObject>& copy) { return copy && !copy->IsActive(); }

}  // namespace

void ObjectPooling::OnCreate() {
  if (!instance) instance = this;
}

void ObjectPooling::Restart() {
  if (const auto& builder = LevelCreator::instance) {
    blockTemplates = builder->blocks;
    separatorBlockTemplates = builder->separatorBlocks;
  }
  SpawnedBlock.clear();
  // Outside endless mode no block copies are made. In it, a `count` of 2 with 5 templates gives
  // 10.
  for (int i = 0; i < count && GameManager::instance->isInfiniteMode; ++i) {
    AddCopies(SpawnedBlock, blockTemplates);
    AddCopies(SpawnedSeparatorBlock, separatorBlockTemplates);
  }
  // Bursts outlast a rebuild, so only the first build has any to make.
  while (std::ssize(ExplosionEffect) < count) AddCopy(ExplosionEffect, explosionEffect);
}

SceneObject& ObjectPooling::GetSpawnedBlock() { return PickFree(SpawnedBlock, blockTemplates); }

SceneObject& ObjectPooling::GetSpawnedSeparatorBlock() {
  // A level without separator layouts gets ordinary blocks in their place.
  if (separatorBlockTemplates.empty()) return GetSpawnedBlock();
  return PickFree(SpawnedSeparatorBlock, separatorBlockTemplates);
}

SceneObject& ObjectPooling::GetExplosionEffect() {
  const auto free = std::ranges::find_if(ExplosionEffect, IsFree);
  return free != ExplosionEffect.end() ? **free : AddCopy(ExplosionEffect, explosionEffect);
}

SceneObject& ObjectPooling::AddCopy(Copies& copies, const Template& source) {
  return *copies.emplace_back(Instantiate(source, {.parent = Object(), .active = false}));
}

void ObjectPooling::AddCopies(Copies& copies, const std::vector<Template>& sources) {
  for (const Template& source : sources) {
    if (source) AddCopy(copies, source);
  }
}

// Random picks give variety but can miss the last free copy, so a search through the list follows.
// Only then does the pool grow, by one copy of each usable template.
SceneObject& ObjectPooling::PickFree(Copies& copies, const std::vector<Template>& sources) {
  for (int pick = 0; pick < kRandomPicks && !copies.empty(); ++pick) {
    if (const auto& copy = Random::Pick(copies); IsFree(copy)) return *copy;
  }
  if (const auto free = std::ranges::find_if(copies, IsFree); free != copies.end()) return **free;

  AddCopies(copies, sources);
  // New copies are inactive, so a last entry that isn't free means that no template could be
  // copied.
  if (copies.empty() || !IsFree(copies.back())) throw EngineError("ObjectPooling has no block templates");
  return *copies.back();
}

}  // namespace zorva
