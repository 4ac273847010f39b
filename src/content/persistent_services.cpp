/*
 * Creates the game's long-lived services once, however often PersistentServices is called, and
 * describes the three stages to the game manager.
 */
#include "content/ads/ads.h"
#include "content/art.h"
#include "content/scenes.h"
#include "content/services/services.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "platform/scene.h"

namespace zorva::content {
namespace {

bool& servicesExist = PerRun(false);

void GameState() {
  auto& game = SceneObject::Create("GameManager").Add<GameManager>();
  game.categoryInfos = {
      {.name = "STAGE1", .order = 0, .description = "Morning Hills", .levelNamesFile = "levels/STAGE1.txt"},
      {.name = "STAGE2", .order = 1, .description = "Sunset Mesas", .levelNamesFile = "levels/STAGE2.txt"},
      {.name = "STAGE3", .order = 2, .description = "Aurora Peaks", .levelNamesFile = "levels/STAGE3.txt"},
  };
  // Runs after the list is filled, because each stage's sky is chosen by its order.
  for (CategoryInfo& stage : game.categoryInfos) stage.icon = art::Backdrop(art::SkyOfStage(stage.order));
  game.piecePhysicMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0.5f});
  game.blockSpriteRendererMaterial = std::make_shared<Material>();
}

}  // namespace

void PersistentServices() {
  SoundPlayers();
  // The exchange raises the flag and returns its old value: the first call gets false and goes on,
  // later ones stop here. SoundPlayers stands above it and so runs on every call.
  if (std::exchange(servicesExist, true)) return;
  GameState();
  AdServices();
  OnlineServices();
}

}  // namespace zorva::content
