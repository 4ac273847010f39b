/*
 * Runs outings of random play over the chosen scenes, prints the command for each and adds up what
 * came back. Options are parsed straight into the outing that the runs share; only its scene and
 * seed change between them. The process fails if any outing had a fault.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "monkey/outing.h"

namespace zorva::monkey {
namespace {

struct Totals {
  std::map<std::string, int64_t> frames;
  int64_t gestures = 0;
  int faults = 0;

  void Add(const Report& report) {
    for (const auto& [scene, count] : report.frames) frames[scene] += count;
    gestures += report.gestures;
    // Run stops at the first fault, so an outing adds one at most.
    faults += report.fault.empty() ? 0 : 1;
  }

  void Print() const {
    int64_t all = 0;
    for (const auto& [scene, count] : frames) {
      fmt::print("{:>9} frames in {}\n", count, scene);
      all += count;
    }
    fmt::print("{} frames, {} gestures, {} faults\n", all, gestures, faults);
  }
};

int Main(int argc, char** argv) {
  Outing outing;
  std::vector<std::string> scenes = AllScenes();
  int rounds = 1;
  bool traces = false;

  CLI::App parser("Plays Zorva at random, and says how to repeat whatever goes wrong.");
  // The full list is the default and also the set of names allowed.
  parser.add_option("--scene", scenes, "Where the outings begin (default: every scene)")
      ->check(CLI::IsMember(scenes));
  parser.add_option("--seed", outing.seed, "Of the first round; each round takes the next");
  parser.add_option("--rounds", rounds, "A round is one outing from each scene")->check(CLI::PositiveNumber);
  parser.add_option("--frames", outing.frames, "Of each outing")->check(CLI::PositiveNumber);
  // The leading ! makes the flag store false, so giving it turns draws off.
  parser.add_flag("!--no-drawing", outing.draws, "Never draw a frame");
  parser.add_flag("--trace", traces, "Print every gesture and the log");
  CLI11_PARSE(parser, argc, argv);

  Totals totals;
  // All scenes of a round share a seed: --seed 5 --rounds 3 plays each with 5, 6 and 7.
  for (int round = 0; round < rounds; ++round, ++outing.seed) {
    for (const std::string& scene : scenes) {
      outing.scene = scene;
      // Beforehand, so that it stands above a crash too.
      std::cout << outing.Command() << std::endl;
      const Report report = Run(outing, traces ? &std::cout : nullptr);
      if (!report.fault.empty()) std::cout << "  FAULT: " << report.fault << std::endl;
      totals.Add(report);
    }
  }
  totals.Print();
  return totals.faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zorva::monkey

int main(int argc, char** argv) { return zorva::monkey::Main(argc, argv); }
