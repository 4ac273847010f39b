/*
 * Supplies the solver with levels, either from the game's own stages or from a single file.
 */
#include "solver/catalogue.h"

#include "content/scenes.h"
#include "foundation/game_manager.h"
#include "platform/files.h"
#include "tower/level/level_file.h"

namespace zorva::solver {

std::vector<Level> Catalogue(Game& game) {
  // GameManager's instance is read right after this, so the services must be built first.
  game.Platform().Build(content::PersistentServices);
  const GameManager& manager = *GameManager::instance;
  std::vector<Level> levels;
  for (const CategoryInfo& stage : manager.CategoryInfos()) {
    std::ranges::copy(manager.levels.at(stage.name), std::back_inserter(levels));
  }
  return levels;
}

Level LevelFromFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("can't read {}", file.string()));
  // The path serves as the name, and the category is fixed, since nothing here ties the file to a
  // stage.
  return {.resourceName = file.string(),
          .category = "STAGE1",
          .levelData = std::make_shared<const LevelData>(ParseLevel(*text, file.string()))};
}

}  // namespace zorva::solver
