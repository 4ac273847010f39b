#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace zorva {

enum class LogLevel { Debug, Warning, Error };

/// Warnings and errors always reach the standard error stream; debug lines only when verbose.
void SetVerboseLog(bool verbose);

/// While an observer is set it gets every message, bare, and the error stream gets only what verbosity
/// asks for. It is called on the logging thread, one call at a time.
void ObserveLog(std::function<void(LogLevel, std::string_view)> observer);

namespace detail {

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class T>
const T& Printable(const T& value) {
  return value;
}
inline std::string_view Printable(bool value) { return value ? "True" : "False"; }

template <class... Args>
void FormatLog(LogLevel level, fmt::string_view format, const Args&... args) {
  WriteLog(level, format, fmt::make_format_args(args...));
}

}  // namespace detail

/// Logs from any thread. Truth values print as "True" and "False".
template <class... Args>
void Log(fmt::format_string<const Args&...> format, const Args&... args) {
  detail::FormatLog(LogLevel::Debug, format, detail::Printable(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
  detail::FormatLog(LogLevel::Warning, format, detail::Printable(args)...);
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
  detail::FormatLog(LogLevel::Error, format, detail::Printable(args)...);
}

}  // namespace zorva
