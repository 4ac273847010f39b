/*
 * Talks to the HTTP server over real loopback connections. A small echo handler takes the place of
 * the game service in the tests of parsing, limits, connection reuse and shutdown; the last test
 * runs the complete game server with eight clients at once. A request goes from the raw client
 * through the server to the handler, and the reply returns on the same connection, which stays
 * open after an answer but is closed after a refusal.
 */
#include "server/http_server.h"

#include <deque>
#include <thread>

#include "server/game_service.h"
#include "support/raw_client.h"
#include "support/scene_test.h"

namespace zorva::server {
namespace {

using testing::HasSubstr;
using testing::Not;

Response Echo(const Request& request) {
  // The text must stay out of the reply; a test searches the head and the body for it.
  if (request.path == "/throw") throw std::runtime_error("a secret");
  return {.body = request.path + " " + request.FormField("a").value_or("none")};
}

class ThreadedHttpServer : public testing::Test {
 protected:
  LogRecorder log;
  // Port 0 lets the system pick a free one, read back through Port(). The optional allows a test
  // to stop the server early. Declared after the log, the server is destroyed before it.
  std::optional<HttpServer> server{std::in_place, kLoopback, 0, Echo};
};

TEST_F(ThreadedHttpServer, AnswersSeveralRequestsOnOneConnection) {
  RawClient client(server->Port());
  EXPECT_EQ(client.Get("/one?512").body, "/one none");
  // The escaped ampersand must be decoded after the fields are split, so that it stays within the
  // value of a.
  EXPECT_EQ(client.Post("/two", "b=1&a=x%26y").body, "/two x&y");

  const RawClient::Reply failed = client.Get("/throw");
  EXPECT_EQ(failed.status, 500);
  EXPECT_THAT(failed.head + failed.body, Not(HasSubstr("secret")));

  // Both requests arrive in one write, so the bytes behind the first have to be kept for the
  // second, and the replies come in order. The Range header does not change the answer.
  client.Send("GET /3 HTTP/1.1\r\nRange: bytes=0-0,0-0\r\n\r\nGET /4 HTTP/1.1\r\n\r\n");
  EXPECT_EQ(client.Receive().body, "/3 none");
  EXPECT_EQ(client.Receive().body, "/4 none");
}

TEST_F(ThreadedHttpServer, RefusesWhatItCannotBoundAndHangsUp) {
  const std::string smuggled = "GET /smuggled HTTP/1.1\r\n\r\n";
  // The length of 26 in the third case is exactly that of the request sent behind it, which would
  // thus pass as its body.
  const std::vector<std::pair<std::string, int>> cases = {
      {"POST / HTTP/1.1\r\nContent-Length: 100000\r\n\r\n" + std::string(100'000, 'a'), 413},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 413},
      {"GET / HTTP/1.1\r\nContent-Length: 26\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\n\r\n", 411},
      {"POST / HTTP/1.1\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
      {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Encoding: gzip\r\n\r\n", 415},
      {"PUT / HTTP/1.1\r\n\r\n", 405},
      {"GET /" + std::string(1000, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"GET / HTTP/1.1\r\nEndless: " + std::string(100'000, 'a'), 400},
      {"rubbish\r\n\r\n", 400},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(request.substr(0, 80));
    RawClient client(server->Port());
    client.Send(request + smuggled);
    const RawClient::Reply reply = client.Receive();
    EXPECT_EQ(reply.status, status);
    EXPECT_THAT(reply.body, HasSubstr(R"("status":"ERROR")"));
    // A status of 0 means that no further reply came: the request behind the refused one went
    // unanswered.
    EXPECT_EQ(client.Receive().status, 0);
  }
}

TEST_F(ThreadedHttpServer, IdleClientsHoldUpNeitherOthersNorTheStop) {
  std::deque<RawClient> idle;
  for (int i = 0; i < 200; ++i) idle.emplace_back(server->Port());
  // This client promises three bytes of body and does not send them, so it idles in the middle of
  // a request.
  idle.back().Send("POST /half HTTP/1.1\r\nContent-Length: 3\r\n\r\n");

  EXPECT_EQ(RawClient(server->Port()).Get("/").status, 200);
  // Had that answer waited for the idle ones to time out, they would be gone by now.
  EXPECT_EQ(idle.front().Get("/").status, 200);

  // Read before the reset, after which there is no server to ask. The reset itself must return
  // although idle connections are still open.
  const int port = server->Port();
  server.reset();
  EXPECT_THROW(RawClient{port}, std::runtime_error);
}

TEST(ThreadedGameServer, CountsEveryUploadOfClientsThatRace) {
  const TempFolder folder;
  const ChecksumRule checksum{"abc", 2};
  const GameServer server({folder.Path() / "scores.db", folder.Path(), checksum}, kLoopback, 0);
  // Asking with score 0 makes the rank one more than the number of uploads above 0, so here it
  // counts them all.
  const auto standing = [](RawClient& client) {
    return client.Post("/brindlemoor/get_top_scores.php", "levelNumber=0&score=0&limit=1").body;
  };

  std::vector<std::jthread> players;
  for (int score = 1; score <= 8; ++score) {
    // The score is captured by value, as the loop changes it while the threads run.
    players.emplace_back([&, score] {
      RawClient client(server.Port());
      const std::string form = fmt::format("levelNumber=0&score={}&cs={}", score, checksum.Of(score));
      for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(client.Post("/brindlemoor/save_score.php", form).status, 200);
        standing(client);
      }
    });
  }
  // Destroying a jthread joins it, so the uploads are finished before the total is read.
  players.clear();

  RawClient client(server.Port());
  // Eight players with 25 uploads each make 200, hence rank 201. The best score, 8, comes from one
  // player and so has a count of 25.
  EXPECT_EQ(standing(client),
            R"({"status":"OK","player_rank":201,"scores_data":[{"level_number":0,"score":8,"count":25}]})");
  // Reads the database file directly, to show that the total is not only in the server's memory.
  EXPECT_EQ(ScoreTable(folder.Path() / "scores.db").Look(0, 0, 0).rank, 201);
}

}  // namespace
}  // namespace zorva::server
