#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zorva {

/// Starts the analytics service, and tells it how each level begins and ends. Events that come before the
/// service is ready are dropped.
class AnalyticsController : public Component {
 public:
  static constexpr std::string_view EVENT_LEVEL_SUCCESS = "level_success";
  static constexpr std::string_view EVENT_LEVEL_FAIL = "level_fail";
  static constexpr std::string_view EVENT_LEVEL_INCOMPLETE = "level_incomplete";

  static inline Ref<AnalyticsController> mInstance;
  static inline auto& isInitialized = PerRun(false);

  /// After a failure, the next call tries again.
  void Initialize();

  // Level numbers count from 1.
  static void LogLevelStart(std::string_view category, int levelNumber);
  static void LogLevelSuccess(std::string_view category, int levelNumber);
  static void LogLevelFail(std::string_view category, int levelNumber);
  static void LogLevelIncomplete(std::string_view category, int levelNumber);

 private:
  void OnCreate() override;
  void OnStart() override { Initialize(); }

  Routine StartService();
};

}  // namespace zorva
