/*
 * Exercises the score service by handing it requests directly, without a network, after testing
 * the checksum and the ranking on their own. The fixture turns an exchange name into its
 * configured path, sends the form and returns the reply; Upload adds the matching checksum and
 * insists on success. Scores gather within a test, so its early uploads decide the ranks and lists
 * that it reads later. Further tests cover refused forms, a full disk and the files served to the
 * game.
 */
#include "server/game_service.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/xml.h"
#include "support/full_disk.h"
#include "support/scene_test.h"

namespace zorva::server {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(Checksum, WalksTheAlphabetByTheScoreWithoutLeavingIt) {
  const ChecksumRule rule{"abcdefghijklmnopqrs", 7};
  // Letter i of the first 19 stands at index i × score modulo 19, and one last letter at 7 × score
  // modulo 19. A score of 1 gives the alphabet in order and then index 7, h. A score of 21 steps
  // by two letters, wraps from s to b, and ends on 147 modulo 19 = 14, o.
  EXPECT_EQ(rule.Of(0), std::string(20, 'a'));
  EXPECT_EQ(rule.Of(1), "abcdefghijklmnopqrsh");
  EXPECT_EQ(rule.Of(21), "acegikmoqsbdfhjlnpro");
  // The largest int leaves 2 when divided by 19, as 21 does.
  EXPECT_EQ(rule.Of(kMaxInt), rule.Of(21));
  // A remainder of a negative number is negative in C++, so it has to be brought back into range:
  // -1 becomes 18.
  EXPECT_EQ(rule.Of(-1), rule.Of(18));
  EXPECT_EQ(ChecksumRule().Of(5), "");
}

TEST(Ranking, AgreesWithCountingAcrossManyRuns) {
  RandomGenerator random(3);
  Ranking ranking;
  std::map<int, int64_t, std::greater<>> counts;
  for (int i = 0; i < 20'000; ++i) {
    // Only even scores are made, so the score + 1 asked for below was never added.
    const int score = 2 * random.Range(0, 6000);
    ranking.Add(score);
    ++counts[score];
  }

  std::vector<ScoreRow> rows;
  int64_t above = 0;
  for (const auto& [score, count] : counts) {
    // A rank is one more than the number of submissions strictly above. Ties therefore share a
    // rank, and a score that is absent ranks like the next lower one present.
    ASSERT_EQ(ranking.RankOf(score + 1), above + 1);
    ASSERT_EQ(ranking.RankOf(score), above + 1);
    above += count;
    rows.push_back({score, count});
  }
  EXPECT_EQ(ranking.RankOf(-1), 20'001);
  // Asking for one row more than exist returns just the rows there are.
  EXPECT_EQ(ranking.Top(rows.size() + 1), rows);
}

class Service : public SceneTest {
 protected:
  Response Post(const std::string& exchange, std::string form) {
    return service.Handle({"POST", "/" + Settings::GetString("server.paths." + exchange), std::move(form)});
  }
  Response Get(const std::string& exchange) {
    return service.Handle({"GET", "/" + Settings::GetString("server.paths." + exchange)});
  }
  void Upload(int level, int score) {
    const std::string form =
        fmt::format("levelNumber={}&score={}&cs={}", level, score, config.checksum.Of(score));
    // On failure ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Post("saveScore", form).body, R"({"status":"OK"})");
  }

  // Declared before the service, because members are initialised in this order and the service is
  // built from it.
  ServiceConfig config = ServiceConfig::Default(dataFolder.Path());
  GameService service{config};
};

TEST_F(Service, ListsDistinctScoresOfOneLevelAndRanksBySubmissions) {
  for (const int score : {40, 90, 40, 90, 90, 7}) Upload(0, score);
  Upload(3, kMaxInt);

  // Three submissions of 90 lie above 40, so its rank is 4. They form one row with a count of 3,
  // and the limit of 2 leaves out the 7.
  EXPECT_EQ(Post("topScores", "levelNumber=0&score=40&limit=2").body,
            R"({"status":"OK","player_rank":4,"scores_data":[{"level_number":0,"score":90,"count":3},)"
            R"({"level_number":0,"score":40,"count":2}]})");
  EXPECT_EQ(Post("topScores", "levelNumber=1&score=0&limit=12").body,
            R"({"status":"OK","player_rank":1,"scores_data":[]})");
  // The fields come in another order here, and the one score above 5 makes its rank 2.
  EXPECT_EQ(Post("loadScore", "score=5&levelNumber=3").body,
            R"({"status":"OK","level_number":3,"best_score":2147483647,"player_rank":2})");
}

TEST_F(Service, CapsTheLimit) {
  for (int score = 0; score < 120; ++score) Upload(0, score);
  const Response reply = Post("topScores", "levelNumber=0&score=0&limit=1000000");
  // Of 120 distinct scores 100 rows come back, although the limit asked for is far larger.
  EXPECT_EQ(Json::Parse(reply.body).value()["scores_data"].Items().size(), 100);
}

TEST_F(Service, TurnsDownBadFormsAndStoresNothing) {
  // This checksum fits a score of 5, so the cases that pair the two are refused for something
  // else. 4294967301 is 2^32 + 5 and would pass for 5 if it were cut to 32 bits.
  const std::string cs = "&cs=" + config.checksum.Of(5);
  const std::vector<std::tuple<std::string, std::string, int>> cases = {
      {"saveScore", "levelNumber=0&score=6" + cs, 403},
      {"saveScore", "levelNumber=0&score=5&cs=<script>", 403},
      {"saveScore", "levelNumber=0&score=5", 400},
      {"saveScore", "score=5" + cs, 400},
      {"saveScore", "levelNumber=0&score=-14" + cs, 400},
      {"saveScore", "levelNumber=0&score=4294967301" + cs, 400},
      {"saveScore", "levelNumber=10000&score=5" + cs, 400},
      {"saveScore", "levelNumber=0);DROP+TABLE+submissions;--&score=5" + cs, 400},
      {"saveScore", "levelNumber=0&score=5%00<script>" + cs, 400},
      {"topScores", "levelNumber=0&score=5", 400},
      {"topScores", "levelNumber=0&score=5&limit=-1", 400},
      {"loadScore", "", 400},
      {"settings", "", 405},
  };
  for (const auto& [exchange, form, status] : cases) {
    SCOPED_TRACE(form);
    const Response reply = Post(exchange, form);
    EXPECT_EQ(reply.status, status);
    const Json json = Json::Parse(reply.body).value();
    EXPECT_EQ(json["status"].AsString(), "ERROR");
    // The message must not repeat what was sent, since a form can carry markup.
    EXPECT_THAT(json["error"].AsString().value(), Not(HasSubstr("script")));
  }
  EXPECT_EQ(Get("saveScore").status, 405);
  // The empty list shows that none of the refused uploads was kept.
  EXPECT_THAT(Post("topScores", "levelNumber=0&score=0&limit=12").body, HasSubstr(R"("scores_data":[])"));
}

TEST_F(Service, NeitherConfirmsNorRanksAScoreThatItCannotWrite) {
  {
    const FullDisk full;
    // The failed write comes out of the service as an exception. Had the 9 been ranked all the
    // same, the best score below would be 9 and the rank 3.
    EXPECT_THROW(Upload(0, 9), std::runtime_error);
  }
  Upload(0, 4);
  EXPECT_THAT(Post("loadScore", "levelNumber=0&score=0").body,
              HasSubstr(R"("best_score":4,"player_rank":2)"));
}

TEST_F(Service, ServesWhatTheGameFetches) {
  EXPECT_THAT(Get("settings").body, HasSubstr("fetch_scores:1#"));
  const XmlDocument wording = XmlDocument::Parse(Get("consent").body).value();
  for (const char* element : {"titleText", "text1", "text2", "yesText", "noText"}) {
    EXPECT_NE(wording.ElementText(element).value_or(""), "") << element;
  }
  EXPECT_EQ(wording.ElementText("enableCheck"), "yes");
  for (const char* page : {"policyPage", "adsPage"})
    EXPECT_THAT(Get(page).contentType, HasSubstr("text/html"));
}

TEST_F(Service, ServesAnOperatorsChangesAtOnceAndNoOtherFile) {
  // The served folder is now the data folder itself, so a file that merely lies there must still
  // give 404.
  config.filesFolder = dataFolder.Path();
  GameService edited(config);
  EXPECT_EQ(edited.Handle({"GET", "/gdpr/cst.xml"}).status, 404);
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "gdpr/cst.xml", "<new/>"));
  // The same service answered 404 before the file was written, so it has to look at the disk again
  // for a later request.
  EXPECT_EQ(edited.Handle({"GET", "/gdpr/cst.xml"}).body, "<new/>");

  for (const char* path : {"/scores.db", "/gdpr/../scores.db", "//etc/passwd", "/gdpr", "/", ""}) {
    EXPECT_EQ(edited.Handle({"GET", path}).status, 404) << path;
  }
}

}  // namespace
}  // namespace zorva::server
