/*
 * Runs the game's server from the command line until SIGINT or SIGTERM arrives. The parser
 * overwrites the defaults in Options, Configure turns them into the service's configuration, and
 * ServeUntilStopped builds the server and waits. An exception on the way is logged and makes the
 * process exit with a failure.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "server/game_service.h"

namespace {

using namespace zorva;

struct Options {
  std::string host = server::kLoopback;
  int port = 8080;
  std::string dataFolder = DataFolder::Default() / "server";
  std::string settingsFile;
  std::string filesFolder;
};

server::ServiceConfig Configure(const Options& options) {
  Resources::SetFolder(Resources::Locate());
  Settings::Load(Resources::Require(Settings::kDefaultsFile));
  // Loaded after the defaults, which it overrides, and before ServiceConfig::Default, which reads
  // the settings.
  if (!options.settingsFile.empty()) Settings::Load(options.settingsFile);

  auto config = server::ServiceConfig::Default(options.dataFolder);
  if (!options.filesFolder.empty()) config.filesFolder = options.filesFolder;
  return config;
}

void ServeUntilStopped(const Options& options) {
  // Blocked before the first thread starts, so that only the wait below ever sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit this mask from the one that starts them, so it covers the server's threads
  // too.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::GameServer server(Configure(options), options.host, options.port);
  fmt::print("Listening on {}\n", server.Url());
  // Output to a pipe is held back in a buffer, and whoever started the server with port 0 needs
  // this line to learn the port.
  std::fflush(stdout);

  int received = 0;
  // Once this returns, the server goes out of scope, and its destructor finishes the requests in
  // hand.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App parser("Serves Zorva's score table, remote settings, consent wording and policy pages.");
  parser.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  parser.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  parser.add_option("--data-dir", options.dataFolder, "Where the scores are kept")
      ->type_name("DIR")
      ->capture_default_str();
  parser
      .add_option("--settings", options.settingsFile, "A JSON file that overrides the checksum's constants")
      ->type_name("FILE");
  parser.add_option("--files", options.filesFolder, "Serve the texts and pages from this copy of assets/web")
      ->check(CLI::ExistingDirectory);
  // Returns from main by itself, both after a bad option and after --help.
  CLI11_PARSE(parser, argc, argv);

  try {
    ServeUntilStopped(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
