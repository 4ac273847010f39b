/*
 * Solves, measures, rates and draws levels. The first three hand their levels to ForEach, which
 * works on them in copies of the game; answers come back as text, and one that begins with
 * kComplaint counts as a failure. Any other goes to the command's take function, which runs
 * outside the copies and so can change and save a ledger. Attempts and checks run in further
 * copies, so one Trial serves many plays from the same starting point.
 */
#include "solver/commands.h"

#include <iostream>

#include "platform/clock.h"
#include "platform/files.h"
#include "solver/catalogue.h"
#include "solver/contact_sheet.h"
#include "solver/curve.h"
#include "solver/ledger.h"
#include "solver/players.h"
#include "solver/processes.h"

namespace zorva::solver {
namespace {

/// Begins an answer that says what is wrong with a level.
constexpr std::string_view kComplaint = "FAILED: ";

constexpr uint64_t kSolvingAttempts = 100;
/// A run is kept only if it still wins with this much more time before each tap, so that none hangs on luck.
constexpr int kHesitationFrames = 10;

/// Without a store file, and so without its server, and without ads: a game that has no thread.
GameOptions CopyableGame() {
  return {.app = {.assetsFolder = SourcePath("assets"),
                  .settingsFile = SourcePath("tools/solver/settings.json"),
                  .savesProgress = false}};
}

/// Runs a check in a copy, so that the level stays as it was.
Fault Check(const std::function<Fault()>& check) {
  // A copy answers only in text, so an empty one stands for no fault.
  std::string fault = InCopy([&] { return check().value_or(""); });
  return fault.empty() ? Fault() : std::move(fault);
}

bool Wins(Trial& trial, const Recording& recording) {
  return !Check([&] { return trial.Replay(recording); });
}

using Player = void (*)(Trial&, uint64_t seed);

/// Plays in a copy, and gives the run if it won.
std::optional<Recording> Attempt(Trial& trial, Player play, uint64_t seed) {
  // The run was played in a copy, so the trial out here has recorded nothing; the text is parsed
  // back into a recording.
  return Recording::Parse(InCopy([&] {
    play(trial, seed);
    return Trial::IsWon() ? trial.Recorded().Text() : "";
  }));
}

std::string FindSolution(Trial& trial) {
  for (uint64_t seed = 0; seed < kSolvingAttempts; ++seed) {
    const std::optional<Recording> run = Attempt(trial, PlayCarefully, seed);
    // Seeds are tried in order and the first steady run is taken. It must win both as played and
    // with 10 more frames before each tap, and the unslowed run is the one kept.
    if (run && Wins(trial, run->Slowed(kHesitationFrames)) && Wins(trial, *run)) return run->Text();
  }
  return fmt::format("{}no steady win in {} attempts", kComplaint, kSolvingAttempts);
}

WinRate CountWins(Trial& trial, Player play, int plays) {
  WinRate rate{.plays = plays};
  // The seeds are 0 to plays - 1 each time, so two measurements use the same ones.
  for (int seed = 0; seed < plays; ++seed) rate.wins += Attempt(trial, play, uint64_t(seed)).has_value();
  return rate;
}

std::string DescribeRun(std::string_view text) {
  const Recording run = Recording::Parse(text).value();
  // The time is that of the last tap, so what follows it isn't counted. The run needs at least one
  // tap.
  return fmt::format("{} taps in {} s", run.taps.size(), run.taps.back().frame / Time::TargetFrameRate());
}

std::string DescribeDifficulty(std::string_view text) {
  const auto [careless, careful] = Difficulty::Parse(text).value();
  return fmt::format("careless {}/{}, careful {}/{}", careless.wins, careless.plays, careful.wins,
                     careful.plays);
}

}  // namespace

// Relies on the order in which the members are declared: driver_ is made from game_, and the
// catalogue is read from it.
Commands::Commands(Options options)
    : options_(std::move(options)),
      game_(CopyableGame()),
      driver_(game_.Platform()),
      catalogue_(Catalogue(game_)) {}

bool Commands::ForEach(std::span<const Level> levels,
                       const std::function<std::string(const Level&, Trial&)>& work,
                       const std::function<std::string(const Level&, std::string)>& take) {
  size_t done = 0, failed = 0;
  const auto workOn = [&](size_t i) {
    Trial trial(game_, driver_, levels[i]);
    // A level with a fault at rest gets a complaint, and no work is done on it.
    const Fault fault = Check([&] { return trial.WatchAtRest(); });
    return fault ? fmt::format("{}{}", kComplaint, *fault) : work(levels[i], trial);
  };
  InCopies(levels.size(), options_.jobs, workOn, [&](size_t i, std::string answer) {
    const bool isComplaint = answer.starts_with(kComplaint);
    failed += isComplaint;
    std::cout << fmt::format("[{}/{}] {}: {}", ++done, levels.size(), levels[i].resourceName,
                             isComplaint ? answer : take(levels[i], answer))
              << std::endl;
  });
  if (failed > 0) std::cout << failed << " of them failed." << std::endl;
  return failed == 0;
}

bool Commands::IsAskedFor(const Level& level) const {
  for (const std::string& name : options_.levels) {
    // The names are checked before the answer is given, so an unknown one throws even when all is
    // set.
    if (std::ranges::count(catalogue_, name, &Level::resourceName) > 0) continue;
    throw std::runtime_error(fmt::format("no stage lists a level named {}", name));
  }
  return options_.all || std::ranges::count(options_.levels, level.resourceName) > 0;
}

std::string Commands::MeasureDifficulty(Trial& trial) const {
  return Difficulty{CountWins(trial, PlayCarelessly, options_.carelessPlays),
                    CountWins(trial, PlayCarefully, options_.carefulPlays)}
      .Text();
}

bool Commands::Solve() {
  Ledger solutions = Ledger::Solutions();
  std::vector<Level> levels = catalogue_;
  std::erase_if(levels, [&](const Level& level) { return !options_.levels.empty() && !IsAskedFor(level); });

  const auto solve = [&](const Level& level, Trial& trial) {
    const std::optional<Recording> known = Recording::Parse(solutions.Of(level));
    // A level that was asked for is solved anew even if its run still wins. Any other keeps its
    // run unless there is none or the replay fails.
    return known && !IsAskedFor(level) && Wins(trial, *known) ? known->Text() : FindSolution(trial);
  };
  return ForEach(levels, solve, [&](const Level& level, std::string run) {
    // Must be compared before Set, after which the two would be equal.
    const bool isNew = run != solutions.Of(level);
    solutions.Set(level, run);
    // Saving after each level keeps the earlier results if the command is cut short.
    solutions.Save(catalogue_);
    return fmt::format("{}, {}", isNew ? "solved" : "still wins", DescribeRun(run));
  });
}

bool Commands::Measure() {
  Ledger difficulties = Ledger::Difficulties();
  std::vector<Level> levels = catalogue_;
  std::erase_if(levels, [&](const Level& level) {
    return !IsAskedFor(level) && Difficulty::Parse(difficulties.Of(level));
  });

  const auto measure = [&](const Level&, Trial& trial) { return MeasureDifficulty(trial); };
  const bool allStand = ForEach(levels, measure, [&](const Level& level, std::string difficulty) {
    difficulties.Set(level, difficulty);
    difficulties.Save(catalogue_);
    return DescribeDifficulty(difficulty);
  });
  difficulties.Save(catalogue_);
  // WriteFile stands first, so that the curve is drawn even when a level has failed.
  return WriteFile(SourcePath("docs/difficulty.svg"), CurveSvg(catalogue_, difficulties)) && allStand;
}

bool Commands::Rate() {
  std::vector<Level> levels;
  // The files are all loaded before any is measured, so one that can't be read stops the command
  // at the start.
  std::ranges::transform(options_.levels, std::back_inserter(levels), LevelFromFile);
  return ForEach(
      levels, [&](const Level&, Trial& trial) { return MeasureDifficulty(trial); },
      [](const Level&, std::string difficulty) { return DescribeDifficulty(difficulty); });
}

bool Commands::DrawSheets() {
  std::map<std::string, std::vector<Level>> stages;
  for (const Level& level : catalogue_) {
    stages[std::filesystem::path(level.resourceName).parent_path()].push_back(level);
  }
  // Stops at the first sheet that can't be saved.
  return std::ranges::all_of(stages, [&](const auto& stage) {
    const auto& [folder, levels] = stage;
    const std::filesystem::path file = SourcePath(fmt::format("docs/{}.png", folder));
    std::cout << file.string() << std::endl;
    return ContactSheet(game_, driver_, levels).SavePng(file, Bitmap::Channels::Rgb);
  });
}

}  // namespace zorva::solver
