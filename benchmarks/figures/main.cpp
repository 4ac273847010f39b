// Measures the game against its goals. Times are compared with other times of the same run, so the figures
// mean much the same on any machine that is otherwise idle.

#include <fmt/core.h>

#include <cstdlib>

#include "figures/figures.h"

namespace zorva::figures {
namespace {

struct Group {
  std::string_view name;
  Figures (*measure)();
};

constexpr Group kGroups[] = {{"frame", FrameCost},         {"drawing", Drawing},
                             {"window", BesideBareWindow}, {"large-window", LargeWindow},
                             {"endless", EndlessRun},      {"repetition", Repetition}};

std::optional<std::vector<Group>> Chosen(std::span<char*> names) {
  if (names.empty()) return std::vector(std::begin(kGroups), std::end(kGroups));
  std::vector<Group> chosen;
  for (const std::string_view name : names) {
    const Group* group = std::ranges::find(kGroups, name, &Group::name);
    if (group == std::end(kGroups)) return std::nullopt;
    chosen.push_back(*group);
  }
  return chosen;
}

/// True when every goal is met.
bool PrintTable(const std::vector<Group>& groups) {
  bool allMet = true;
  fmt::print("{:<52} {:>7} {:>8}\n", "figure", "at most", "measured");
  for (const Group& group : groups) {
    std::fflush(stdout);
    for (const auto& [name, atMost, measured, detail] : group.measure()) {
      const bool met = measured <= atMost;
      fmt::print("{:<52} {:>7} {:>8.3g}  {:<6}  {}\n", name, atMost, measured, met ? "met" : "MISSED",
                 detail);
      allMet &= met;
    }
  }
  return allMet;
}

}  // namespace
}  // namespace zorva::figures

int main(int argc, char** argv) {
  using namespace zorva::figures;
  const auto groups = Chosen({argv + 1, argv + argc});
  if (!groups) {
    fmt::print(stderr, "Name the groups to measure, or none for all of them:\n");
    for (const Group& group : kGroups) fmt::print(stderr, "  {}\n", group.name);
    return EXIT_FAILURE;
  }
  try {
    return PrintTable(*groups) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
