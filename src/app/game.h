#pragma once

#include <string>

#include "platform/app.h"

namespace zorva {

struct GameOptions {
  AppConfig app;
  /// The web server's address; when empty the game runs its own on loopback.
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

  App& Platform() { return app_; }

  /// Opens any scene, with the persistent services in place.
  void OpenScene(std::string_view name);

 private:
  App app_;
};

}  // namespace zorva
