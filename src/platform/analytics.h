#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pending.h"
#include "platform/replaceable.h"

namespace zorva {

/// The analytics service. The desktop's sends nothing: it appends each event as a line of JSON to a file in
/// the data folder, and drops the older half when that is full.
class Analytics : public Replaceable<Analytics> {
 public:
  enum class Dependencies { Available, Disabled, OutOfDate, Missing };

  // The service's standard names.
  static constexpr std::string_view kLevelStartEvent = "level_start";
  static constexpr std::string_view kLevelNameParameter = "level_name";

  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr uintmax_t kLargestFileBytes = 64 * 1024;

  static std::unique_ptr<Analytics> MakeDefault();
  static std::string_view NameOf(Dependencies status);

  virtual Pending<Dependencies> CheckAndFixDependencies() = 0;
  /// Off at first; events are dropped while it is.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace zorva
