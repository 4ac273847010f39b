/*
 * Writes analytics events to a file in the data folder, one JSON object to a line. `LogEvent`
 * builds the line and `Append` adds it, first cutting the file down to its newest part when it
 * would grow past the limit.
 */
#include "platform/analytics.h"

#include <fmt/chrono.h>

#include <fstream>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace zorva {
namespace {

/// The whole lines among the last `bytes` of the file.
std::string Tail(const std::filesystem::path& file, std::streamoff bytes) {
  std::ifstream stream(file, std::ios::binary);
  std::string brokenLine;
  // The seek may land inside a line, so everything up to the next line break is thrown away. Of
  // "aaa\nbbb\nccc\n", the last 6 bytes are "b\nccc\n" and leave "ccc\n".
  std::getline(stream.seekg(-bytes, std::ios::end), brokenLine);
  return {std::istreambuf_iterator<char>(stream), {}};
}

bool Append(const std::filesystem::path& file, const std::string& line) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // A file that does not exist yet gives an error here and is created by the append below. Were
  // the limit 1000 bytes, a 20-byte line for a 990-byte file would keep at most its last 500.
  if (!error && size + line.size() > Analytics::kLargestFileBytes) {
    return WriteFile(file, Tail(file, Analytics::kLargestFileBytes / 2) + line);
  }
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  // Flushed first, so that a failed write shows in the returned state.
  return bool(stream << line << std::flush);
}

class FileAnalytics : public Analytics {
 public:
  // The result is there at once, so a routine waiting for it loses no frame.
  Pending<Dependencies> CheckAndFixDependencies() override { return Finished(Dependencies::Available); }
  void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }

  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    if (!isCollecting_ || !App::Config().savesProgress) return;
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Today()));
    // Doubled braces print as single ones. Quoting keeps a line break in a value from splitting
    // the record. The event "level" with "number" and "3" ends in `"event":"level","number":"3"}`.
    const std::string line = fmt::format(R"({{"time":"{:%Y-%m-%dT%H:%M:%S}Z","event":{},{}:{}}})", time,
                                         JsonQuote(name), JsonQuote(parameter), JsonQuote(value));
    if (!Append(DataFolder::Path() / kFileName, line + '\n')) Log("The event {} could not be written", name);
  }

 private:
  bool isCollecting_ = false;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeDefault() { return std::make_unique<FileAnalytics>(); }

std::string_view Analytics::NameOf(Dependencies status) {
  // Indexed by the status's value, so the order must match the enum's.
  constexpr std::string_view kNames[] = {"Available", "Disabled", "OutOfDate", "Missing"};
  return kNames[size_t(status)];
}

}  // namespace zorva
