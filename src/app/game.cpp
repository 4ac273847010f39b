#include "app/game.h"

#include "content/scenes.h"

namespace zorva {

Game::Game(const GameOptions& options) : app_(options.app) {
  content::RegisterScenes();
  if (options.scene.empty()) {
    app_.Open(content::kFirstScene);
  } else {
    OpenScene(options.scene);
  }
}

void Game::OpenScene(std::string_view name) {
  app_.Build(content::PersistentServices);
  app_.Open(name);
}

}  // namespace zorva
