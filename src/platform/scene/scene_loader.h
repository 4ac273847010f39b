#pragma once

#include <map>
#include <optional>

#include "platform/scene/scenes.h"

namespace zorva {

/// Knows the scenes, and changes from one to the next between frames.
class SceneLoader {
 public:
  static SceneLoader& Current();

  /// Replaces the active scene within this call, which no callback may make.
  void ChangeTo(const std::string& name);
  /// Moves the asynchronous loads along, and makes the change that is due.
  void FinishFrame();

 private:
  friend class Scenes;

  std::map<std::string, std::function<void()>, std::less<>> builders_;
  std::string active_;
  std::optional<std::string> next_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  Event<const std::string&> unloaded_;
};

}  // namespace zorva
