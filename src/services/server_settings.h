#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "services/remote_settings.h"
#include "services/web_server.h"

namespace zorva {

/// Fetches the remote settings once a run, and uploads best scores. Failures are logged and never retried.
class ServerSettings : public Component {
 public:
  static Ref<ServerSettings> Instance() { return _instance; }
  static inline auto& hasSettingsBeenLoaded = PerRun(false);

  /// The server wants the title to offer the top scores.
  bool fetchScores = false;
  /// Of the settings text.
  std::string url = web_server::Address("settings");
  std::string saveScoreUrl;
  std::string loadScoreUrl;

  void SaveInfiniteModeScore(int score);
  void SaveLevelModeScore(int levelNumber, int score);
  // Each sends the stored best, whatever `score` is, and only logs the reply.
  void LoadInfiniteModeScore(int score);
  void LoadLevelModeScore(int levelNumber, int score);

  static std::string GetChecksum(int score);
  /// The stored best that the server's level number stands for: the endless mode's for 0, else the first
  /// stage's.
  static int StoredBestScore(int levelNumber);

 private:
  void OnCreate() override { SurviveAsSingleton(_instance, *this); }
  void OnStart() override;

  Routine GetSettings();
  void Apply(const RemoteSettings& settings);
  Routine SaveScoreRoutine(int levelNumber, int score);
  Routine LoadScoreRoutine(int levelNumber, int previousBestScore);
  /// Logs the reply. The request goes on when the routine is stopped.
  Routine Post(std::string_view logPrefix, std::string address, float timeoutSeconds, HttpFields form);

  static inline Ref<ServerSettings> _instance;

  RoutineHandle saveRoutine;
  RoutineHandle loadRoutine;
  std::vector<std::shared_ptr<const HttpCall>> posts_;
};

}  // namespace zorva
