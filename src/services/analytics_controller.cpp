/*
 * Brings the analytics service up and sends level events to it. `Initialize` runs a routine that
 * waits for the dependency check, and `isInitialized` opens the gate that the level events pass
 * through.
 */
#include "services/analytics_controller.h"

#include "platform/analytics.h"

namespace zorva {
namespace {

void LogLevelEvent(std::string_view event, std::string_view category, int levelNumber) {
  if (!AnalyticsController::isInitialized) return;
  Log("AnalyticsController {} levelNumber={}", event, levelNumber);
  // Category and number become one name: "easy" and 3 give "easylevel3".
  Analytics::Current().LogEvent(event, Analytics::kLevelNameParameter,
                                fmt::format("{}level{}", category, levelNumber));
}

}  // namespace

void AnalyticsController::OnCreate() {
  if (!SurviveAsSingleton(mInstance, *this)) Log("AnalyticsController Destroying new instance");
}

void AnalyticsController::Initialize() {
  // A service that is already running is not started again, so repeated calls from different
  // screens do no harm.
  if (isInitialized) return;
  Log("AnalyticsController::Initialize starts");
  Run(StartService());
}

Routine AnalyticsController::StartService() {
  const auto check = Analytics::Current().CheckAndFixDependencies();
  co_await WaitFor(check);
  const Analytics::Dependencies status = check->value();
  if (status != Analytics::Dependencies::Available) {
    // The flag stays false here, so events keep being dropped.
    LogError("AnalyticsController::Initialize found its dependencies {}", Analytics::NameOf(status));
    co_return;
  }
  Analytics::Current().SetCollectionEnabled(true);
  // Set last, after collection is on, so no event goes out before the service can take it.
  isInitialized = true;
}

void AnalyticsController::LogLevelStart(std::string_view category, int levelNumber) {
  LogLevelEvent(Analytics::kLevelStartEvent, category, levelNumber);
}

void AnalyticsController::LogLevelSuccess(std::string_view category, int levelNumber) {
  LogLevelEvent(EVENT_LEVEL_SUCCESS, category, levelNumber);
}

void AnalyticsController::LogLevelFail(std::string_view category, int levelNumber) {
  LogLevelEvent(EVENT_LEVEL_FAIL, category, levelNumber);
}

void AnalyticsController::LogLevelIncomplete(std::string_view category, int levelNumber) {
  LogLevelEvent(EVENT_LEVEL_INCOMPLETE, category, levelNumber);
}

}  // namespace zorva
