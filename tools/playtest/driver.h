#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace zorva {

/// Collects the log from its construction on. It is made before the app, so as to miss nothing.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();

  /// The messages since the last call.
  std::vector<std::string> Take();

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

/// Plays an app without a window, on a virtual clock. Its points are screen points, counted from the
/// bottom-left corner like all others in the code.
class Driver {
 public:
  explicit Driver(App& app) : app_(app) {}

  /// Told the real time that each frame took.
  std::function<void(std::chrono::duration<double>)> afterFrame;

  /// At the app's target frame rate. While an HTTP request is open, frames take their true time.
  void Frames(int count);
  void Wait(float seconds);
  /// Runs frames until `done` holds; false when `maxSeconds` pass first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float maxSeconds = 10);

  // One event and a frame each.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Press(Key key);
  void Resize(Vec2i size);
  /// Makes the pointer a finger instead of the mouse.
  void UseTouch(bool touch) { touch_ = touch; }
  /// Lets every request end before the next frame, so that a run does not depend on the server's pace.
  void WaitOutRequests() { waitsOutRequests_ = true; }

  /// A point at which a tap would reach the object, if there is one.
  static std::optional<Vec2> TapPoint(const SceneObject& object);
  /// The first active object of that name that a tap would reach.
  static Ref<SceneObject> Reachable(std::string_view name);
  /// Waits until a tap would reach an object of that name and it has come to rest, then taps it.
  [[nodiscard]] bool TapOn(std::string_view name, float maxSeconds = 10);
  /// What the object itself shows as text.
  static std::optional<std::string> TextOf(const SceneObject& object);

  [[nodiscard]] static bool Screenshot(const std::filesystem::path& file);

  /// How many of each are alive.
  struct Stats {
    int objects, bodies, routines, textures;
    bool operator==(const Stats&) const = default;
  };
  static Stats Count();

 private:
  void Point(Vec2 point, TouchPhase phase);

  App& app_;
  Vec2 pointer_{0};
  bool touch_ = false;
  bool waitsOutRequests_ = false;
};

}  // namespace zorva
