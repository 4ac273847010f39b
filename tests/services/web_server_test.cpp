/*
 * Runs the game's exchanges with its server one after another and checks both ends of them. The
 * server's record gives the method, path, query, body and headers as they arrived; an observer in
 * the fixture gives the request as the game made it, with the timeout that doesn't travel. One
 * table lists what to trigger and what to expect, and one loop goes through it in order.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ranges>
#include <set>

#include "services/consent/gdpr_dialog_controller.h"
#include "services/consent/policy_link.h"
#include "services/server_settings.h"
#include "support/online_test.h"

namespace zorva {
namespace {

using namespace testing;

/// The values of the headers of that name, in any case.
std::vector<std::string> HeaderValues(const server::Request& request, std::string_view name) {
  // The lengths have to match too, so Accept doesn't pick up a longer name that starts with it.
  // tolower gets unsigned values, as a negative char would be undefined behaviour.
  const auto sameName = [&](std::string_view other) {
    return std::ranges::equal(
        name, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  std::vector<std::string> values;
  for (const auto& [header, value] : request.headers) {
    if (sameName(header)) values.push_back(value);
  }
  return values;
}

/// Also keeps what the game asked of its side of each call, which the server can't see.
class WebServerTest : public OnlineTest {
 protected:
  WebServerTest() {
    HttpCall::Observe([this](const HttpRequest& request) { made.push_back(request); });
  }
  // The observer holds this fixture's address, so it must not outlast the fixture.
  ~WebServerTest() override { HttpCall::Observe(nullptr); }

  void AwaitReplies() {
    // Without these frames a call not yet opened would look like one already finished.
    Frames(2);
    Await([] { return !HttpCall::AnyOpen(); });
    Frames(2);
  }

  std::vector<HttpRequest> made;
};

TEST_F(WebServerTest, EveryExchangeSendsTheSameHeadersAndAllowsItsOwnTime) {
  const Matcher<std::string> uncached = MatchesRegex("[0-9]{1,3}");
  // The order matters: the first entry starts the game that the later ones act on.
  const struct {
    std::string_view name;
    std::function<void()> make;
    std::string method;
    std::string path;
    Matcher<std::string> query;
    Matcher<std::string> body;
    /// None where the browser goes by its own.
    std::optional<float> timeoutSeconds;
  } exchanges[] = {
      {"settings", [&] { Start("TitleScene"); }, "GET", "/brindlemoor-config-2022-02.txt", uncached,
       IsEmpty(), 5},
      {"score upload", [] { ServerSettings::Instance()->SaveInfiniteModeScore(5); }, "POST",
       "/brindlemoor/save_score.php", IsEmpty(), StartsWith("levelNumber=0&score=5&cs="), 2},
      {"best-score load", [] { ServerSettings::Instance()->LoadInfiniteModeScore(5); }, "POST",
       "/brindlemoor/load_score.php", IsEmpty(), Eq("score=0&levelNumber=0"), 5},
      {"top scores", [&] { game->OpenScene("StatScene"); }, "POST", "/brindlemoor/get_top_scores.php",
       uncached, Eq("levelNumber=0&score=0&limit=12"), 15},
      {"consent wording", [] { GDPRDialogController::CreateInstance(true); }, "GET", "/gdpr/cst.xml",
       IsEmpty(), IsEmpty(), 1},
      {"policy page", [] { PolicyLink::OpenLink(); }, "GET", "/links/policy.html", Eq("app=org.zorva.game"),
       IsEmpty(), std::nullopt},
      {"ads page", [] { PolicyLink::OpenGDPRLink(); }, "GET", "/links/ads.html", Eq("app=org.zorva.game"),
       IsEmpty(), std::nullopt},
  };

  std::set<std::string> userAgents;
  for (const auto& exchange : exchanges) {
    SCOPED_TRACE(exchange.name);
    // Both records grow through the loop; the counts mark where this exchange begins. Its step may
    // send other requests as well, so the path picks the one in question.
    const size_t receivedBefore = Received().size();
    const size_t madeBefore = made.size();
    exchange.make();
    AwaitReplies();

    std::vector<server::Request> arrived;
    std::ranges::copy_if(Received() | std::views::drop(receivedBefore), std::back_inserter(arrived),
                         [&](const server::Request& request) { return request.path == exchange.path; });
    ASSERT_EQ(arrived.size(), 1u);
    const server::Request& request = arrived.front();
    EXPECT_EQ(request.method, exchange.method);
    EXPECT_THAT(request.query, exchange.query);
    EXPECT_THAT(request.body, exchange.body);
    EXPECT_THAT(HeaderValues(request, "Accept"), ElementsAre("*/*"));
    EXPECT_THAT(HeaderValues(request, "User-Agent"), ElementsAre(MatchesRegex("[a-z]+/0\\.1")));
    for (const std::string& userAgent : HeaderValues(request, "User-Agent")) userAgents.insert(userAgent);

    // The observer sees the whole address, the server its parts, so the address is put together
    // again to find the same call.
    const std::string url = server + request.path + (request.query.empty() ? "" : "?" + request.query);
    const auto calls = made | std::views::drop(madeBefore);
    const auto call = std::ranges::find(calls, url, &HttpRequest::url);
    ASSERT_NE(call, calls.end()) << url;
    if (exchange.timeoutSeconds) {
      EXPECT_EQ(call->timeoutSeconds, *exchange.timeoutSeconds);
    }
  }
  // A set keeps equal strings once, so a size of one means that the exchanges all sent the same
  // name.
  EXPECT_EQ(userAgents.size(), 1u);
}

}  // namespace
}  // namespace zorva
