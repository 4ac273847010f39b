#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

#include "platform/text_util.h"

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

bool IsControl(char32_t code) { return code < U' ' || (code >= U'\x7f' && code <= U'\x9f'); }

/// Messages carry text from outside: addresses, pages, server replies. Printed raw, a control character
/// in them could move the terminal's cursor, recolour it or begin what looks like a line of its own.
/// Everything else, UTF-8 included, stays as it was; bytes that are no UTF-8 become U+FFFD.
std::string WithControlsEscaped(std::string message) {
  const auto isPlain = [](char c) { return c >= ' ' && c < '\x7f'; };
  if (std::ranges::all_of(message, isPlain)) return message;

  std::u32string escaped;
  for (const char32_t code : DecodeUtf8(message)) {
    if (!IsControl(code)) {
      escaped += code;
      continue;
    }
    const std::string escape = code == U'\n'   ? "\\n"
                               : code == U'\t' ? "\\t"
                               : code == U'\r' ? "\\r"
                               : code < 0x80   ? fmt::format("\\x{:02x}", uint32_t(code))
                                               : fmt::format("\\u{:04x}", uint32_t(code));
    escaped.append(escape.begin(), escape.end());
  }
  return EncodeUtf8(escaped);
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

  const std::string message = WithControlsEscaped(fmt::vformat(format, arguments));
  if (state.observer) state.observer(level, message);
  if (toConsole) state.console.log(ConsoleLevel(level), "{}", message);
}

}  // namespace zorva
