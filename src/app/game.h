#pragma once

#include <memory>
#include <string>

#include "platform/app.h"

namespace zorva {
namespace server {
class GameServer;
}

struct GameOptions {
  AppConfig app;
  /// The web server's address; when neither this nor the settings give one, the game runs its own.
  std::string server;
  /// The scene to open; when empty, the first.
  std::string scene;
  /// Otherwise a window may take another size than `app.screenSize`, to suit the desktop.
  bool sizeWasChosen = false;
};

/// The whole game, put together: the platform, the scenes, the phone's services and the server.
class Game {
 public:
  /// Throws an `EngineError` that names an unknown scene or an unusable settings file.
  explicit Game(const GameOptions& options);
  ~Game();

  App& Platform() { return app_; }

  /// Opens any scene, with the persistent services in place.
  void OpenScene(std::string_view name);

 private:
  /// Leaves the address in the setting "server.url", which stays empty when there is no server to be had.
  void ChooseServer(std::string address);

  App app_;
  std::unique_ptr<server::GameServer> ownServer_;
};

}  // namespace zorva
