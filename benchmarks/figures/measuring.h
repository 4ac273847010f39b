#pragma once

#include <sys/types.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace zorva::figures {

/// Ends the measuring unless `holds`.
void Require(bool holds, const std::string& complaint);

double Median(std::vector<double> values);

/// A line of a process's status in /proc, such as "VmRSS".
double Megabytes(pid_t process, std::string_view field);

/// Has a child process fill `result`, which the caller then sees too.
void FillInOwnProcess(std::span<std::byte> result, const std::function<void()>& fill);

/// Measures in a new process, in which no font, picture or shader is warm from an earlier measuring.
template <class Measure, class Result = std::invoke_result_t<Measure>>
Result InOwnProcess(Measure measure) {
  static_assert(std::is_trivially_copyable_v<Result>);
  Result result{};
  FillInOwnProcess(std::as_writable_bytes(std::span(&result, 1)), [&] { result = measure(); });
  return result;
}

/// Two measures of one run.
struct Ratio {
  double value = 0;
  double yardstick = 0;

  double Quotient() const { return value / yardstick; }
};

/// The run with the middle quotient, so that one disturbed by another program counts for nothing.
Ratio MiddleOf(std::vector<Ratio> runs);

}  // namespace zorva::figures
