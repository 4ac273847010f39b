/*
 * Builds the game's options from defaults and the command line, for both the windowed game and the
 * playtest program. Defaults are set first, then the parser's callbacks overwrite them. The result
 * is either the options or an exit status for the caller to return.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const Vec2i size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  // "540x960" gives 540 and 960. The count matters because "540" alone would otherwise pass as 540
  // by 540. A side that is no number becomes 0 and fails the range check.
  if (sides.size() == 2 && IsUsableSize(size)) return size;
  // A ValidationError is a ParseError, so the handler in ParseOptions catches it when the callback
  // throws during parsing.
  throw CLI::ValidationError("--size", fmt::format("\"{}\" is no size like 540x960", text));
}

}  // namespace

// Both sides must lie between 1 and 8192, so 8192x1 passes and 8193x1 does not.
bool IsUsableSize(Vec2i size) {
  return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSide;
}

std::variant<GameOptions, int> ParseOptions(Program program, int argc, char** argv) {
  const bool isPlaytest = program == Program::Playtest;
  GameOptions options;
  AppConfig& app = options.app;
  app.dataFolder = DataFolder::Default();
  app.startDate = std::chrono::system_clock::now();
  app.virtualClock = isPlaytest;
  // A playtest keeps the default seed unless --seed is given, so its runs do not start from a
  // random one.
  if (!isPlaytest) app.seed = std::random_device()();

  CLI::App parser(isPlaytest ? "Plays Zorva without a window, by commands on the standard input."
                             : "Zorva: tap pieces out of the tower and bring the hexagon down to the base.");
  const auto addText = [&](const std::string& name, const std::string& type, const std::string& help,
                           const std::function<void(const std::string&)>& take) {
    parser.add_option_function<std::string>(name, take, help)->type_name(type);
  };
  addText("--data-dir", "DIR", "Where progress is kept (default: " + app.dataFolder.string() + ")",
          [&](const std::string& folder) { app.dataFolder = folder; });
  addText("--settings", "FILE", "A JSON file that overrides members of the default settings",
          [&](const std::string& file) { app.settingsFile = file; });
  addText("--server", "URL", "The web server's address (default: the game's own, on loopback)",
          [&](const std::string& url) { options.server = url; });
  addText("--size", "WxH", "The screen's size in pixels", [&](const std::string& size) {
    app.screenSize = ParseSize(size);
    options.sizeWasChosen = true;
  });
  addText("--scene", "NAME", "Open this scene instead of the first",
          [&](const std::string& name) { options.scene = name; });
  parser.add_flag_callback(
      "--verbose", [] { SetVerboseLog(true); }, "Print the debug log");
  // Only the playtest knows this option; the game rejects it as an unknown argument.
  if (isPlaytest) parser.add_option("--seed", app.seed, "Seeds the random numbers")->type_name("N");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as an exception; exit prints the text and returns 0 for it,
    // and an error code for real mistakes.
    return parser.exit(error);
  }
  return options;
}

}  // namespace zorva
