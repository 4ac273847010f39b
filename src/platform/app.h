#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace zorva {

struct AppConfig {
  std::filesystem::path dataFolder;
  /// Found beside the program when left empty.
  std::filesystem::path assetsFolder;
  /// Overrides the members of the default settings that it names.
  std::optional<std::filesystem::path> settingsFile;
  Vec2i screenSize{540, 960};
  uint64_t seed = 1;
  Time::Date startDate;
  /// Frame times are made up rather than measured, so services must keep to the app's clocks.
  bool virtualClock = true;
  /// Otherwise the store lives in memory, and the run leaves nothing behind.
  bool savesProgress = true;
};

/// One run of the app: it owns the platform's services and puts a frame together. A window or a script
/// drives it. There is one at a time.
class App {
 public:
  explicit App(AppConfig config);
  /// Tells the components, saves the store and leaves the process ready for another run.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Of the current run.
  static const AppConfig& Config();

  /// Adds what `build` creates to the active scene, whole, as a scene is built.
  void Build(const std::function<void()>& build);
  /// Replaces the active scene now. An unknown name is an `EngineError`.
  void Open(std::string_view scene);

  /// Runs one frame, `realSeconds` after the last.
  void Frame(double realSeconds);

  /// In the background the components are paused and frames only move the clock.
  void SetInBackground(bool inBackground);
  void SetFocused(bool focused);

 private:
  void PlayFrame(double realSeconds);
  void CoveredFrame(double realSeconds);
  void FinishFrame();
  void ReportPause();

  bool inBackground_ = false;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace zorva
