#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/app.h"
#include "platform/graphics/sprite.h"

namespace zorva {

class DrawDevice;
class InputEvents;

/// The desktop window that shows an app and hands it the player's input.
class Window {
 public:
  /// Without a size it stands upright and fits the desktop. No display is an `EngineError`.
  Window(const std::string& title, std::optional<Vec2i> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// In real pixels, of which a dense display has several to a point of the desktop.
  Vec2i PixelSize() const;
  void SetIcon(const Texture& icon);

  /// Shows the window and runs frames until it is closed, the process is asked to end, or the app quits.
  void Run(App& app);

 private:
  /// The connection to the desktop.
  struct Video {
    Video();
    ~Video();
  };

  void HandleEvents(App& app, InputEvents& input);
  void FollowDisplay();

  Video video_;
  std::unique_ptr<DrawDevice> device_;
  bool fullScreen_ = false;
};

}  // namespace zorva
