/*
 * Turns the command line into Options and one chosen member function of Commands, then runs it.
 * Parsing only notes the choice, and Commands is built once all options are in. A false result and
 * a std::exception both end in a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "platform/log.h"
#include "solver/commands.h"

int main(int argc, char** argv) {
  using namespace zorva::solver;
  // hardware_concurrency may give 0 when it can't tell.
  Options options{.jobs = std::max(std::thread::hardware_concurrency(), 1u)};
  bool (Commands::*chosen)() = nullptr;

  CLI::App parser("Proves, measures and pictures Zorva's levels by playing the real game.");
  // One subcommand is required, so chosen is set by the time it is called. Subcommands inherit
  // fallthrough as they are added, so it comes first; it allows "solve -j 4".
  parser.require_subcommand(1)->fallthrough();
  parser.add_option("-j,--jobs", options.jobs, "How many levels to work on at once (default: one a core)")
      ->check(CLI::PositiveNumber);
  const auto add = [&](const char* name, bool (Commands::*command)(), const char* help) {
    // command is captured by value, as add's parameter is gone when the callback runs.
    return parser.add_subcommand(name, help)->callback([&chosen, command] { chosen = command; });
  };
  auto* solve = add("solve", &Commands::Solve, "Record a winning run for each level whose run doesn't win");
  auto* measure = add("measure", &Commands::Measure, "Measure the levels that are new, and draw the curve");
  auto* rate = add("rate", &Commands::Rate, "See whether level files stand, and how hard they are");
  add("sheets", &Commands::DrawSheets, "Draw all the towers of each stage");

  rate->add_option("files", options.levels, "Level files, which no stage needs to list")->required();
  for (CLI::App* command : {solve, measure}) {
    command->add_option("levels", options.levels, "Do these afresh, for example stage1/first-steps");
    command->add_flag("--all", options.all, "Do every level afresh");
  }
  for (CLI::App* command : {measure, rate}) {
    command->add_option("--careless", options.carelessPlays, "Plays by the careless player")
        ->capture_default_str();
    command->add_option("--careful", options.carefulPlays, "Plays by the careful player")
        ->capture_default_str();
  }
  CLI11_PARSE(parser, argc, argv);

  try {
    Commands commands(options);
    return (commands.*chosen)() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    zorva::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
