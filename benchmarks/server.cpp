// The server's rates with a million scores stored, each as a share of the rate at which it serves its
// settings text. The kinds of request take turns, so that a busy machine slows them alike.

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <thread>

#include "platform/files.h"
#include "platform/random.h"
#include "server/game_service.h"
#include "support/raw_client.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

constexpr int kStoredScores = 1'000'000;
/// Wide enough for nearly all stored scores to differ, which is the worst case for a rank.
constexpr int kScoreRange = 100'000'000;
constexpr int kRequestsPerTurn = 2000;
constexpr int kIdleConnections = 200;

const ChecksumRule kChecksum{"abcdefghijKLMNOPQ89", 3};

using Exchange = RawClient::Reply (*)(RawClient& client, int score);

RawClient::Reply FetchSettings(RawClient& client, int /*score*/) {
  return client.Get("/brindlemoor-config-2022-02.txt");
}

RawClient::Reply Upload(RawClient& client, int score) {
  return client.Post("/brindlemoor/save_score.php",
                     fmt::format("levelNumber=0&score={}&cs={}", score, kChecksum.Of(score)));
}

RawClient::Reply Query(RawClient& client, int score) {
  return client.Post("/brindlemoor/get_top_scores.php",
                     fmt::format("levelNumber=0&score={}&limit=12", score));
}

void StoreScores(const std::filesystem::path& file) {
  RandomGenerator random;
  std::vector<server::Submission> submissions(kStoredScores);
  for (server::Submission& submission : submissions) submission.score = random.Range(0, kScoreRange);
  server::ScoreTable(file).Add(submissions);
}

/// Times several clients that repeat one exchange at once.
struct Load {
  int port;
  int clientCount;
  std::atomic<uint64_t> nextSeed = 1;
  std::atomic<int> failures = 0;

  double Seconds(Exchange exchange) {
    const auto start = std::chrono::steady_clock::now();
    {
      std::vector<std::jthread> clients;
      for (int i = 0; i < clientCount; ++i) clients.emplace_back(&Load::Repeat, this, exchange);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  void Repeat(Exchange exchange) {
    RandomGenerator random(nextSeed++);
    RawClient client(port);
    for (int i = 0; i < kRequestsPerTurn / clientCount; ++i) {
      if (exchange(client, random.Range(0, kScoreRange)).status != 200) ++failures;
    }
  }
};

void ServerRates(benchmark::State& state) {
  const TempFolder folder;
  const server::ServiceConfig config{folder.Path() / "scores.db", Resources::Locate() / "web", kChecksum};
  StoreScores(config.scoresFile);
  const server::GameServer server(config, server::kLoopback, 0);

  Load load{server.Port(), int(state.range(0))};
  double settings = 0, uploads = 0, queries = 0, crowded = 0;
  for ([[maybe_unused]] auto turn : state) {
    // Not counted: the server is still clearing up after the last turn's idle connections.
    load.Seconds(FetchSettings);
    settings += load.Seconds(FetchSettings);
    uploads += load.Seconds(Upload);
    queries += load.Seconds(Query);

    std::deque<RawClient> idle;
    for (int i = 0; i < kIdleConnections; ++i) idle.emplace_back(server.Port());
    // An answer to the last shows that the server has taken them all on.
    FetchSettings(idle.back(), 0);
    crowded += load.Seconds(FetchSettings);
  }

  if (load.failures > 0) state.SkipWithError("some requests failed");
  state.counters["settings_per_second"] = double(state.iterations()) * kRequestsPerTurn / settings;
  state.counters["upload_share"] = settings / uploads;
  state.counters["query_share"] = settings / queries;
  state.counters["share_beside_200_idle"] = settings / crowded;
}
BENCHMARK(ServerRates)
    ->ArgName("clients")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorva
