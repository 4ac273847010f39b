/*
 * Checks the remote settings, the score uploads and the score table against replies that a local
 * server gives or withholds. A test serves a reply, starts the game or opens a scene, waits until
 * no call is open, and then looks at the recorded requests or the screen. The parser and the
 * checksum are checked directly with odd input. Other tests send broken, oversized or no replies
 * and expect an error with a retry, or a start that isn't held up.
 */
#include <fmt/format.h>

#include <future>

#include "ads/generic_game_settings.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/settings.h"
#include "services/scores/score_list.h"
#include "services/scores/stat_screen_controller.h"
#include "services/server_settings.h"
#include "support/online_test.h"

namespace zorva {
namespace {

using namespace testing;

constexpr const char* kSettingsPath = "/brindlemoor-config-2022-02.txt";
constexpr const char* kSavePath = "/brindlemoor/save_score.php";
constexpr const char* kLoadPath = "/brindlemoor/load_score.php";
constexpr const char* kTopScoresPath = "/brindlemoor/get_top_scores.php";

TEST(RemoteSettingsTest, EntriesAreReadOneByOneAndOddOnesSkipped) {
  // A # separates the entries, and spaces and line breaks don't count. A switch given as a word,
  // with a second colon or with a number too large for an integer is skipped. In a message,
  // underscores become spaces and a br tag a new line, but a plain 5 counts as an integer instead.
  const struct {
    std::string_view text;
    bool hasInteger;
    std::optional<bool> fetchScores;
    std::optional<std::string> message;
  } cases[] = {
      {" fetch_scores : +1 ", true, true},
      {"fetch_\r\nscores:\n0##x", true, false},
      {"fetch_scores:1#fetch_scores:2", true, true},
      {"fetch_scores:yes#fetch_scores:1:1#fetch_scores:99999999999", false},
      {"unlimited_reward_message:Tap_to_retry<br>now", false, {}, "Tap to retry\nnow"},
      {"unlimited_reward_message:a:b#unlimited_reward_message:5", true},
      {"", false},
  };
  for (const auto& [text, hasInteger, fetchScores, message] : cases) {
    const RemoteSettings settings = ParseRemoteSettings(text);
    EXPECT_EQ(settings.hasIntegerValue, hasInteger) << text;
    EXPECT_EQ(settings.fetchScores, fetchScores) << text;
    EXPECT_EQ(settings.unlimitedRewardMessage, message) << text;
  }
}

class ScoresTest : public OnlineTest {
 protected:
  static StatScreenController& Screen() { return *FindComponent<StatScreenController>(); }
  // The first two frames let the game open its calls, as the wait would otherwise end at once; the
  // last two let it act on the replies.
  void AwaitReplies() {
    Frames(2);
    Await([] { return !HttpCall::AnyOpen(); });
    Frames(2);
  }
};

TEST_F(ScoresTest, TheSettingsTextSwitchesItsThreeFeatures) {
  Serve(kSettingsPath, "fetch_scores:1#allow_interstitial_for_reward:1#unlimited_reward_message:Go_on");
  Start("TitleScene");
  ZorvGameLevelManager::SetNumberOfTimesAppOpened(3);
  AwaitControl("StatButton");
  EXPECT_TRUE(ServerSettings::hasSettingsBeenLoaded);
  EXPECT_TRUE(GenericGameSettings::instance->allowInterstitialForReward);
  EXPECT_EQ(LevelGuiManager::unlimitedRewardMessage, "Go on");

  // A valid entry followed by 1,048,576 spaces: the size gets the whole reply refused, so the
  // switch in it doesn't bring up the button.
  Serve(kSettingsPath, "fetch_scores:1#" + std::string(1 << 20, ' '));
  Start("TitleScene");
  AwaitReplies();
  EXPECT_EQ(TimesLogged("GetSettings error"), 1);
  EXPECT_FALSE(FindObject("StatButton"));
}

TEST_F(ScoresTest, TheChecksumStaysInItsAlphabetForAnyScore) {
  UseSettings(R"({"checksum": {"alphabet": "abcdefghijklmnopqrs", "multiplier": 7}})");
  Start("TitleScene");
  EXPECT_EQ(ServerSettings::GetChecksum(0), std::string(20, 'a'));
  // With 19 letters, 21 mod 19 is 2, so the letters advance by two: a, c, e, up to s, then b. The
  // last, o, has index 14, which is 21 * 7 mod 19.
  EXPECT_EQ(ServerSettings::GetChecksum(21), "acegikmoqsbdfhjlnpro");
  // Remainders of negative numbers are negative in C++, and negating INT_MIN overflows; neither
  // may lead to an index outside the alphabet.
  for (const int score : {-1, INT_MIN, INT_MAX}) {
    EXPECT_THAT(ServerSettings::GetChecksum(score), MatchesRegex("[a-s]{20}"));
  }
}

TEST_F(ScoresTest, QuickUploadsBothArriveButOnlyTheLastReplyIsAwaited) {
  Serve(kSavePath, "Thanks");
  Start("TitleScene");
  ZorvGameLevelManager::SetHighScore("STAGE1", 2, 33);
  ServerSettings& client = *ServerSettings::Instance();
  client.SaveInfiniteModeScore(5);
  client.SaveLevelModeScore(3, 7);
  client.LoadLevelModeScore(2, 999);
  AwaitReplies();
  // Either upload may arrive first, hence the loose order. One reply is logged, though both
  // uploads are answered.
  EXPECT_THAT(Requests(kSavePath), UnorderedElementsAre("levelNumber=0&score=5&cs=" + client.GetChecksum(5),
                                                        "levelNumber=3&score=7&cs=" + client.GetChecksum(7)));
  EXPECT_EQ(TimesLogged("Thanks"), 1);
  // The load sends the stored best of 33, not the 999 passed in.
  EXPECT_THAT(Requests(kLoadPath), ElementsAre("score=33&levelNumber=2"));
}

TEST_F(ScoresTest, AWinIsUploadedOnlyWhenItIsANewBest) {
  for (int wins = 0; wins < 2; ++wins) {
    Play(kPlanks);
    Take("ABCD");
    AwaitControl("NextLevelButton");
    AwaitReplies();
  }
  EXPECT_THAT(Requests(kSavePath), ElementsAre(StartsWith("levelNumber=1&score=48&cs=")));
}

TEST_F(ScoresTest, EachBadReplyShowsItsErrorAndTryingAgainRecovers) {
  Start("StatScene");
  AwaitControl("RetryButton");
  EXPECT_THAT(Screen().errorTextField->text, AllOf(StartsWith("Could not fetch scores."), HasSubstr("404")));

  // The text tells the stages apart: a refusal shows the server's own words, malformed fields give
  // a data error and an incomplete row a parse error. The oversized reply ends as a failed fetch,
  // like the 404.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"status": "NO", "error": "Closed"})", "Please try again.\n\nDetail:\nClosed"},
      {"[]", "Could not fetch scores."},
      {"<html>", "Data error."},
      {R"({"status": "OK", "player_rank": 1.5})", "Data error."},
      {R"({"status": "OK", "player_rank": 1, "scores_data": 3})", "Data error."},
      {R"({"status": "OK", "player_rank": 1, "scores_data": [{"score": 1}]})", "Could not parse data."},
      {std::string(1 << 20, '['), "Could not fetch scores."},
  };
  for (const auto& [reply, error] : cases) {
    Serve(kTopScoresPath, reply);
    Tap("RetryButton");
    AwaitControl("RetryButton");
    EXPECT_THAT(Screen().errorTextField->text, HasSubstr(error)) << reply.substr(0, 80);
  }

  Serve(kTopScoresPath, R"({"status": "OK", "player_rank": "4"})");
  Tap("RetryButton");
  Await([] { return !Screen().loadingPanel->IsActiveSelf(); });
  EXPECT_TRUE(Shows("RANK: <color=#FFD800FF>4</color>"));
  EXPECT_TRUE(Screen().contentPanel->IsActive());
  EXPECT_EQ(Requests(kTopScoresPath).back(), "levelNumber=0&score=0&limit=12");
  driver->Press(Key::Escape);
  AwaitScene("TitleScene");
}

TEST_F(ScoresTest, AReloadWhileRowsAreBuiltStillGivesOneTableOfTwelve) {
  const std::vector<std::string> rows(40, R"({"level_number": 0, "score": 9, "count": 1})");
  Serve(kTopScoresPath,
        fmt::format(R"({{"status": "OK", "player_rank": 1, "scores_data": [{}]}})", fmt::join(rows, ",")));
  Start("StatScene");
  // Reloading with three children in the table catches it half built. The rows of the first load
  // must not add to the second's, and of the 40 rows sent 12 are kept.
  Await([] { return Screen().contentContainer->Children().size() == 3; });
  Screen().Reload();
  Await([] { return !Screen().loadingPanel->IsActiveSelf(); });
  const auto items = FindComponents<ScoreListItem>();
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(items.back()->rankText->text, "12");
  EXPECT_EQ(items.back()->countText->text, "Winners: 1");
  EXPECT_FALSE(items.back()->highlight->IsActive());

  for (int taps = 0; taps < 10; ++taps) {
    EXPECT_FALSE(FindObject("PostTestScoreButton"));
    Tap("TitleText");
  }
  Tap("PostTestScoreButton");
  AwaitReplies();
  EXPECT_EQ(Requests(kSavePath).size(), 1u);
}

TEST_F(ScoresTest, AServerThatNeverAnswersHoldsUpNeitherTheStartNorTheWayBack) {
  std::promise<void> end;
  // Handlers block until the promise is destroyed, which makes the shared state ready with a
  // broken-promise error; wait() then returns without throwing it.
  const server::HttpServer silent(server::kLoopback, 0, [ended = end.get_future().share()](const auto&) {
    ended.wait();
    return server::Response{};
  });
  // Destroyed first, which lets the server's threads go.
  const std::promise<void> endsWithTheTest = std::move(end);
  server = silent.Url();

  Start();
  AwaitControl("YesButton");
  game->OpenScene("StatScene");
  Tap("BackButton");
  AwaitScene("LoadingScene");
}

TEST_F(ScoresTest, OfflineNoRequestIsEverOpened) {
  Start("TitleScene");
  // The calls of the start have to end first, or AnyOpen would report them below.
  AwaitReplies();
  Settings::SetString("server.url", "");
  game->OpenScene("StatScene");
  Frames(1);
  EXPECT_FALSE(HttpCall::AnyOpen());
  AwaitControl("RetryButton");
  EXPECT_THAT(Requests(kTopScoresPath), IsEmpty());
}

}  // namespace
}  // namespace zorva
