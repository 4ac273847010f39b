/*
 * Gives the figures their statistics, their reading of /proc and their separate processes. A
 * measuring runs in a forked child, which sends the bytes of its result through a pipe. Failures
 * meet in Require, whose exception a child prints before it exits and the parent then raises anew.
 */
#include "figures/measuring.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace zorva::figures {

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error("Cannot measure: " + complaint);
}

double Median(std::vector<double> values) {
  Require(!values.empty(), "there are no values");
  std::ranges::sort(values);
  // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
  return values[values.size() / 2];
}

Ratio MiddleOf(std::vector<Ratio> runs) {
  std::ranges::sort(runs, {}, &Ratio::Quotient);
  return runs.at(runs.size() / 2);
}

double Megabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string word;
  while (status >> word && !word.starts_with(field)) continue;
  double kilobytes = 0;
  Require(bool(status >> kilobytes), fmt::format("the process has no {}", field));
  return kilobytes / 1024;
}

void FillInOwnProcess(std::span<std::byte> result, const std::function<void()>& fill) {
  int ends[2];
  Require(pipe(ends) == 0, "there is no pipe to be had");
  const pid_t child = fork();
  if (child == 0) {
    try {
      fill();
      // _exit skips the exit handlers and stdio buffers copied from the parent, which would
      // otherwise run or print twice.
      _exit(write(ends[1], result.data(), result.size()) < 0);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(EXIT_FAILURE);
    }
  }
  // While the parent holds this end open, its read would wait forever for a child that died
  // without writing. A failed fork ends here too: the read finds nothing and Require complains.
  close(ends[1]);
  const ssize_t received = read(ends[0], result.data(), result.size());
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  Require(received == std::ssize(result), "the child process gave no result");
}

}  // namespace zorva::figures
