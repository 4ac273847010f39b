/*
 * Runs real HTTP calls against a server that each test starts on the loopback address. Answer
 * picks the reply by path, and echoes the method and body for paths it does not know. Finished
 * steps the driver until the call is done, so a test can read the result directly. The latch keeps
 * /slow unanswered until the fixture goes.
 */
#include "platform/http.h"

#include <latch>

#include "server/game_service.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::HasSubstr;

class Http : public SceneTest {
 protected:
  // This body runs before the members are destroyed, so a handler still waiting in /slow is let go
  // before its server is torn down.
  ~Http() override { testIsOver.count_down(); }

  server::Response Answer(const server::Request& request) {
    if (request.path == "/slow") testIsOver.wait();
    if (request.path == "/missing") return {.status = 404};
    if (request.path == "/huge") return {.body = std::string(200'000, 'x')};
    return {.body = request.method + " " + request.body};
  }

  HttpCall Finished(const HttpRequest& request) {
    HttpCall call(request);
    EXPECT_TRUE(driver->WaitUntil([&] { return call.IsDone(); }));
    return call;
  }

  // Declared before the server, so it exists before the first request and outlives the server.
  // Port 0 asks the system for a free port, which Url then reflects.
  std::latch testIsOver{1};
  server::HttpServer web{server::kLoopback, 0, std::bind_front(&Http::Answer, this)};
};

TEST_F(Http, GetsAndPostsForms) {
  const HttpCall get = Finished({.url = web.Url()});
  EXPECT_FALSE(get.Failed());
  EXPECT_EQ(get.Status(), 200);
  EXPECT_EQ(get.Body(), "GET ");
  // A form turns the call into a POST. Fields keep their given order, a space becomes %20, and é
  // is sent as its two UTF-8 bytes.
  EXPECT_EQ(Finished({.url = web.Url(), .form = {{"b", "1 & 2"}, {"a", "é"}}}).Body(),
            "POST b=1%20%26%202&a=%C3%A9");
}

TEST_F(Http, SaysWhyARequestFailed) {
  const std::vector<std::pair<HttpRequest, std::string>> cases = {
      {{.url = web.Url() + "/missing"}, "404"},
      {{.url = web.Url() + "/huge", .maxBodyBytes = 100'000}, "longer than"},
      {{.url = web.Url() + "/slow", .timeoutSeconds = 0.05f}, "Timeout"},
      {{.url = "http://127.0.0.1:1/"}, "connect"},
      {{.url = "file:///etc/passwd"}, "protocol"},
      {{.url = ""}, "no server"},
  };
  for (const auto& [request, reason] : cases) {
    const HttpCall call = Finished(request);
    EXPECT_TRUE(call.Failed()) << request.url;
    EXPECT_THAT(call.Error(), HasSubstr(reason));
    // The huge reply is cut short by its limit, and the part received must not be passed off as a
    // body.
    EXPECT_THAT(call.Body(), testing::Not(HasSubstr("xxx")));
  }
}

TEST_F(Http, ASilentServerHoldsUpNothingAndDroppingTheCallCancelsIt) {
  std::optional<HttpCall> slow(HttpRequest{.url = web.Url() + "/slow", .timeoutSeconds = 60});
  // The slow call is still open, so this one finishing shows that calls do not queue behind each
  // other.
  EXPECT_FALSE(Finished({.url = web.Url()}).Failed());
  EXPECT_FALSE(slow->IsDone());
  EXPECT_TRUE(HttpCall::AnyOpen());
  // Destroying the call is what cancels it; its timeout is still far off.
  slow.reset();
  EXPECT_FALSE(HttpCall::AnyOpen());
}

}  // namespace
}  // namespace zorva
