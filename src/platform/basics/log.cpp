#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace zorva {
namespace {

struct LogState {
  LogState() {
    console.set_level(spdlog::level::debug);
    console.set_pattern("zorva: %^%l%$: %v");
  }

  std::mutex mutex;
  spdlog::logger console{"zorva", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(LogLevel, std::string_view)> observer;
  bool verbose = false;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Debug) return spdlog::level::debug;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetVerboseLog(bool verbose) {
  const std::scoped_lock lock(State().mutex);
  State().verbose = verbose;
}

void ObserveLog(std::function<void(LogLevel, std::string_view)> observer) {
  const std::scoped_lock lock(State().mutex);
  State().observer = std::move(observer);
}

void detail::WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  const bool toConsole = state.verbose || (level != LogLevel::Debug && !state.observer);
  if (!toConsole && !state.observer) return;

  const std::string message = fmt::vformat(format, arguments);
  if (state.observer) state.observer(level, message);
  if (toConsole) state.console.log(ConsoleLevel(level), "{}", message);
}

}  // namespace zorva
