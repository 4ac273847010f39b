#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/per_run.h"
#include "tower/level/level_data.h"
#include "tower/play/block_script.h"
#include "tower/play/gravity_activator.h"

namespace zorva {

/// Builds the current level's tower with its base and player piece, rebuilds it for a retry, and keeps the
/// endless tower growing.
class LevelCreator : public Component {
 public:
  /// How far above the tower's top the player piece's middle is placed.
  static constexpr float kPlayerHeight = 0.8f;

  static inline Ref<LevelCreator> instance;
  /// From shortly after a build until a retry begins.
  static inline auto& isReadyToPlay = PerRun(false);

  /// Starts at the tower's top and moves down as blocks are stacked.
  Ref<SceneObject> spawnPos;
  /// The parent of the blocks, the base and the player piece.
  Ref<SceneObject> itemHolder;
  Template zorvaPlayer, baseTemplate;
  /// Makes the template of one of a level's blocks.
  std::function<Template(const BlockLayout&, const LevelColorsData&)> blockTemplate;
  std::shared_ptr<const LevelData> infiniteModeData;
  PhysicsMaterial2DPtr colliderPhysicsMaterial2D;
  MaterialPtr spriteMaterial;
  KlonderMaterialPtr blocksSoundMaterial, altBlocksSoundMaterial;
  Ref<Image> bgrImage;
  Ref<GravityActivator> gravityActivator;
  std::vector<AudioClip> musicAudioClips;
  /// Each lights the HUD's star of the same index when the player piece passes it.
  std::vector<Ref<SceneObject>> starList;

  // The current build.
  std::shared_ptr<const LevelData> levelData;
  std::vector<Template> blocks, separatorBlocks;
  Ref<SceneObject> playerObj;
  float totalDistance = 0;
  int numOfBlockGroupSpawned = 0;

  /// Builds anew, in place of any rebuild that is under way. Stepwise, the work is spread over frames.
  void Restart(bool stepwise);
  /// Stacks more blocks under the tower.
  void SpawnStep2(int count);
  /// Picks the level's music, whatever `isOn` says.
  void OnMusicOnBroadcast(bool isOn);

  // Another way to begin an endless run, which no scene uses.
  void InfiniteModeStartSpawn();
  void InfiniteModeSpawnBlock();
  void StarLineSpawn() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // The steps of a build. Routines run as parts of `restartRoutine`, so that stopping it stops them all.
  Routine RestartRoutine(bool stepwise);
  Routine ClearTower(bool stepwise);
  Routine DestroyProcessedSpriteAndTexture(bool stepwise);
  void LoadCurrentLevel();
  Routine TakeTemplates(bool stepwise);
  void PaintBackground();
  void PaintGlow();
  void OpenLevel();
  void ReadyToPlayInvoked();

  // Stacking, in level_creator_spawn.cpp.
  Routine StartSpawn(int count, bool stepwise);
  Routine SpawnStep2(int count, bool stepwise);
  BlockScript& PlaceBlock(const Template& source);
  Routine ColorBlock(Ref<BlockScript> block, bool useAltSounds, bool stepwise);
  Color ColorOf(const PieceScript& piece, const BlockScript& block) const;
  void AdvancePalette();
  void PlacePlayer();

  Vec3 originalSpawnPos{0};
  std::vector<Color32> newColors;
  size_t colorIndex = 0;
  RoutineHandle restartRoutine;
};

}  // namespace zorva
