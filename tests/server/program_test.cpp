// The server as its own program, and inside the game.

#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "support/game_test.h"
#include "support/raw_client.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Takes what follows the last colon. stoi stops at the first character that is not a digit, so a
// path or a line end behind the port does not matter.
int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// A running zorva-server, and the first line that it printed.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& options) {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("zorva-server");
    // The shell prints its own process id, and exec then puts the server in its place under the
    // same id. A signal therefore reaches the server itself, and pclose yields its status. Errors
    // go into the same pipe, so that a failed start can be read as the first line.
    output_ = popen(fmt::format("echo $$; exec '{}' {} 2>&1", program.string(), options).c_str(), "r");
    id_ = std::stoi(ReadLine());
    firstLine = ReadLine();
  }
  ~ServerProcess() {
    // End leaves the pipe null, so a process that was already ended is not signalled or closed a
    // second time.
    if (output_) End(SIGKILL);
  }

  /// The exit status, or -1 when the signal killed it. Signal 0 only waits.
  int End(int signal) {
    kill(id_, signal);
    const int status = pclose(std::exchange(output_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string firstLine;

 private:
  std::string ReadLine() {
    std::array<char, 512> line{};
    return std::fgets(line.data(), int(line.size()), output_) ? line.data() : "";
  }

  FILE* output_;
  pid_t id_;
};

TEST(ServerProgram, KeepsAnAnsweredScoreThroughAKillAndStopsCleanlyWhenAsked) {
  const TempFolder folder;
  const fs::path settings = folder.Path() / "settings.json";
  ASSERT_TRUE(WriteFile(settings, R"({"checksum": {"alphabet": "xyz", "multiplier": 2}})"));
  const std::string options =
      fmt::format("--data-dir '{}' --settings '{}' --port ", folder.Path().string(), settings.string());

  ServerProcess first(options + "0");
  const int port = PortOf(first.firstLine);
  // With the alphabet xyz and the multiplier 2, a score of 4 walks x, y, z and ends on 4 × 2
  // modulo 3 = 2, which is z.
  EXPECT_EQ(RawClient(port).Post("/brindlemoor/save_score.php", "levelNumber=0&score=4&cs=xyzz").status, 200);

  ServerProcess rival(options + std::to_string(port));
  EXPECT_THAT(rival.firstLine, HasSubstr("already in use"));
  EXPECT_EQ(rival.End(0), 1);
  // SIGKILL leaves no chance to save, so a score that the second server finds was stored before
  // the kill.
  first.End(SIGKILL);

  ServerProcess second(options + "0");
  RawClient client(PortOf(second.firstLine));
  EXPECT_THAT(client.Post("/brindlemoor/get_top_scores.php", "levelNumber=0&score=0&limit=12").body,
              HasSubstr(R"("score":4,"count":1)"));
  EXPECT_EQ(second.End(SIGTERM), 0);
}

using OwnServer = GameTest;

TEST_F(OwnServer, RunsUnlessAnotherIsNamed) {
  Start();
  // With no address named, the game runs a server and puts its address into the settings.
  EXPECT_EQ(RawClient(PortOf(Settings::GetString("server.url"))).Get("/gdpr/cst.xml").status, 200);

  UseSettings(R"({"server": {"url": "http://127.0.0.1:1/from-settings"}})");
  Start();
  EXPECT_EQ(Settings::GetString("server.url"), "http://127.0.0.1:1/from-settings");

  // The option outranks the address in the settings, and its trailing slash is dropped.
  server = "http://127.0.0.1:1/from-option/";
  Start();
  EXPECT_EQ(Settings::GetString("server.url"), "http://127.0.0.1:1/from-option");
}

TEST_F(OwnServer, CostsOnlyTheOnlineFeaturesWhenItCannotStart) {
  // A file full of x is no database, so the server cannot open its scores. The game must still
  // start, with an empty address and its own store file.
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "scores.db", std::string(4096, 'x')));
  Start();
  Frames(3);
  EXPECT_EQ(TimesLogged("without its online features"), 1);
  EXPECT_EQ(Settings::GetString("server.url"), "");
  EXPECT_TRUE(Store::HasFile());
}

}  // namespace
}  // namespace zorva
