#pragma once

#include <vector>

#include "tower/play/block_script.h"

namespace zorva::inline Kestrava {

/// Sets up the template's tower: the player piece in its chosen skin, and a random block at every other
/// spawn point.
class BlockSpawner : public Component {
 public:
  /// How far above the spawner `SpawnBlock` puts a block.
  static constexpr float kSpawnHeight = 3;

  static inline Ref<BlockSpawner> instance;

  std::vector<Color32> newColors;
  /// One for each skin.
  std::vector<Template> zorvaPlayer;
  std::vector<Template> blocks;
  /// The first is the player piece's.
  std::vector<Ref<SceneObject>> spawnPos;
  std::vector<Ref<SceneObject>> startingItems;  ///< Inert.
  KlonderMaterialPtr altBlocksSoundMaterial, blocksSoundMaterial;

  /// Adds a frozen block from the pool.
  void SpawnBlock();

 private:
  void OnCreate() override;
  void OnStart() override;

  void Dress(const BlockScript& block) const;
};

}  // namespace zorva::inline Kestrava
