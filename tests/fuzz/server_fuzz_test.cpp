/*
 * Checks the score service at two levels. Mutated forms go straight to its handler, and the number
 * of stored submissions is compared before and after a save. Mutated raw bytes go through a socket
 * to a running server, which afterwards has to answer an ordinary request.
 */
#include "fuzz/fuzzer.h"
#include "platform/http.h"
#include "platform/json.h"
#include "server/game_service.h"
#include "support/raw_client.h"
#include "support/scene_test.h"

namespace zorva::fuzz {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSave = "/brindlemoor/save_score.php";
constexpr const char* kLoad = "/brindlemoor/load_score.php";
constexpr const char* kTop = "/brindlemoor/get_top_scores.php";

class ServerFuzz : public SceneTest {
 protected:
  server::ServiceConfig config = server::ServiceConfig::Default(dataFolder.Path());
  // The checksum belongs to the score of 120 in the same form, so the seed is accepted. It is
  // computed from the member above, which therefore has to be declared first.
  std::string form = "levelNumber=3&score=120&limit=12&cs=" + config.checksum.Of(120);
};

TEST_F(ServerFuzz, AFormGetsJsonAndIsStoredExactlyWhenItIsAnsweredAsSaved) {
  server::GameService service(config);
  const auto post = [&](const char* path, std::string_view body) {
    const server::Response response = service.Handle({"POST", path, std::string(body)});
    // Taking the value throws if the reply isn't JSON, and Fuzz reports that as a failure.
    const Json reply = Json::Parse(response.body).value();
    EXPECT_EQ(reply["status"].AsString(), response.status == 200 ? "OK" : "ERROR");
    EXPECT_LT(response.status, 500);
    return reply;
  };
  // Reads the level with the server's own form decoder and encodes it again, so that it asks about
  // the very level the form names: "%33" is looked up as 3. A form without a level gives an empty
  // one.
  const auto submissions = [&](std::string_view body) {
    const std::string level =
        server::Request{.body = std::string(body)}.FormField("levelNumber").value_or("");
    // Each row carries a count, so the counts are added up and not the rows.
    int count = 0;
    for (const Json& row :
         post(kTop, "score=0&limit=100&levelNumber=" + UrlEncode(level))["scores_data"].Items()) {
      count += row["count"].AsInt().value();
    }
    return count;
  };

  const Plan plan{.seeds = {form}, .words = {"&", "=", "%", "%00", "%u0031", "%31", "+", "&score=", "';--"}};
  Fuzz(plan, [&](std::string_view body) {
    // The results of these two are not used. What matters is that they pass the checks inside the
    // helper.
    post(kLoad, body);
    post(kTop, body);
    const int before = submissions(body);
    const bool saved = post(kSave, body)["status"].AsString() == "OK";
    EXPECT_EQ(submissions(body) - before, saved ? 1 : 0);
    return saved;
  });
}

TEST_F(ServerFuzz, AnyBytesOnTheSocketLeaveItServingAndRevealNoOtherFile) {
  // One server takes all the inputs, so damage done by one of them shows in those after it.
  const server::GameServer gameServer(config, server::kLoopback, 0);
  const auto post = [&](const char* path) {
    return fmt::format(
        "POST {}?7 HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        path, form.size(), form);
  };
  const Plan plan{
      .seeds = {post(kSave), post(kTop), "GET /gdpr/cst.xml HTTP/1.1\r\nRange: bytes=0-9\r\n\r\n",
                "HEAD /links/ads.html HTTP/1.0\r\nAccept-Encoding: gzip\r\n\r\n"},
      .words = {"\r\n", "GET", "PUT", "PRI", "/../settings.json", "%2e%2e%2f", "%00", "?", ",1-2", "-",
                "\r\nTransfer-Encoding: chunked", "\r\nContent-Length: 5", "\r\nExpect: 100-continue",
                "\r\nContent-Type: multipart/form-data; boundary=a", "\r\nConnection: close", "--a\r\n"},
      .inputs = 500};
  Fuzz(plan, [&](std::string_view bytes) {
    RawClient client(gameServer.Port());
    client.Send(bytes);
    const std::string replies = client.ReceiveTheRest();
    // Silence is allowed, but whatever comes back has to begin with a status line.
    EXPECT_THAT(replies, testing::AnyOf("", testing::StartsWith("HTTP/1.1 ")));
    // Searches everything received, so later replies on the same connection count too. The
    // checksum's alphabet is part of the configuration and serves as a marker of text that must
    // not get out.
    EXPECT_THAT(replies, AllOf(Not(HasSubstr("HTTP/1.1 5")), Not(HasSubstr(config.checksum.alphabet))));
    // Uses a new connection, as the input may have spoilt the first.
    EXPECT_EQ(RawClient(gameServer.Port()).Get("/links/ads.html").status, 200);
    return replies.starts_with("HTTP/1.1 200");
  });
}

}  // namespace
}  // namespace zorva::fuzz
