/*
 * Puts the game together in a fixed order: the server address is settled and the scenes are
 * registered before one is opened. A server of its own lives as long as the Game object.
 */
#include "app/game.h"

#include "content/scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "server/game_service.h"

namespace zorva {

Game::Game(const GameOptions& options) : app_(options.app) {
  ChooseServer(options.server);
  content::RegisterScenes();
  if (options.scene.empty()) {
    app_.Open(content::kFirstScene);
  } else {
    OpenScene(options.scene);
  }
}

// Defined here because the header only declares GameServer, and unique_ptr needs the complete type
// to destroy it.
Game::~Game() = default;

void Game::ChooseServer(std::string address) {
  constexpr std::string_view kSetting = "server.url";
  // An address passed in the options wins over the setting.
  if (address.empty()) address = Settings::GetString(kSetting);
  // Where progress can't be saved scores can't either, and the player has been told so already.
  if (address.empty() && Store::HasFile()) {
    try {
      const auto config = server::ServiceConfig::Default(DataFolder::Path());
      // Port 0 lets the system pick a free port, so the address is read back from the running
      // server.
      ownServer_ = std::make_unique<server::GameServer>(config, server::kLoopback, 0);
      address = ownServer_->Url();
    } catch (const std::runtime_error& error) {
      LogWarning("The game runs without its online features. {}", error.what());
    }
  }
  while (address.ends_with('/')) address.pop_back();
  Settings::SetString(kSetting, address);
}

void Game::OpenScene(std::string_view name) {
  app_.Build(content::PersistentServices);
  app_.Open(name);
}

}  // namespace zorva
