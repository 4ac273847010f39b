#pragma once

#include <vector>

#include "platform/scene.h"

namespace zorva {

/// Keeps copies of the endless mode's blocks and of the burst effect. A copy is free while it is switched
/// off.
class ObjectPooling : public Component {
 public:
  using Copies = std::vector<Ref<SceneObject>>;

  static inline Ref<ObjectPooling> instance;

  Template explosionEffect;
  /// How many copies of each template a build starts with.
  int count = 1;
  std::vector<Template> blockTemplates, separatorBlockTemplates;
  Copies SpawnedBlock, SpawnedSeparatorBlock, ExplosionEffect;

  /// Stocks up for the builder's current level.
  void Restart();

  // Each hands out a free copy, and grows the pool when there is none. Blocks are picked at random.
  SceneObject& GetSpawnedBlock();
  SceneObject& GetSpawnedSeparatorBlock();
  SceneObject& GetExplosionEffect();

 private:
  void OnCreate() override;

  SceneObject& AddCopy(Copies& copies, const Template& source);
  void AddCopies(Copies& copies, const std::vector<Template>& sources);
  SceneObject& PickFree(Copies& copies, const std::vector<Template>& sources);
};

}  // namespace zorva
