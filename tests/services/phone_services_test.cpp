/*
 * Checks how the game talks to analytics, store reviews, game services and the social platform,
 * mostly by putting replacements in their place that record calls or answer as a test needs.
 * Replies that take time are shared optionals that stay empty until the test fills them, and
 * frames have to run before the game notices. Two of the analytics tests instead read back the
 * file written into the data folder. The order in a test counts: a replacement goes in before the
 * frame or scene load that is to use it.
 */
#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/social.h"
#include "platform/store.h"
#include "platform/store_review.h"
#include "platform/text_util.h"
#include "services/analytics_controller.h"
#include "services/game_services/achievement_manager.h"
#include "services/game_services/game_services_manager.h"
#include "services/review_handler.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

class AnalyticsTest : public TowerTest {
 protected:
  std::filesystem::path File() const { return dataFolder.Path() / Analytics::kFileName; }
  // A line that isn't whole JSON, or lacks one of the two fields, makes value() throw, so reading
  // the events also proves that the file holds no torn lines.
  Lines Events() const {
    Lines events;
    const std::string text = ReadFile(File()).value_or("");
    for (const std::string_view line : Split(Trim(text), '\n')) {
      const Json event = Json::Parse(line).value();
      events.push_back(event["event"].AsString().value() + " " + event["level_name"].AsString().value());
    }
    return events;
  }
};

TEST_F(AnalyticsTest, PlayIsWrittenDownEventByEvent) {
  // Taking ABCD wins the planks level and taking B alone loses the seesaw, while leaving endless
  // mode by the home button counts as incomplete. A level name is the mode, then level, then the
  // number, as in STAGE1level2.
  Play(kPlanks, 2);
  Take("ABCD");
  AwaitControl("NextLevelButton");
  Play(kSeesaw, 1);
  Take("B");
  AwaitControl("RetryButton");
  PlayEndless();
  Hud().HomeBtn();
  EXPECT_THAT(Events(), ElementsAre("level_start STAGE1level2", "level_success STAGE1level2",
                                    "level_start STAGE1level1", "level_fail STAGE1level1",
                                    "level_start INFINITElevel1", "level_incomplete INFINITElevel1"));
}

TEST_F(AnalyticsTest, EarlyEventsAreDroppedAndTheFileKeepsTheNewestWholeLines) {
  Start("TitleScene");
  // Sent before the first frame, this event finds analytics not ready and is dropped; not even a
  // file is made.
  AnalyticsController::LogLevelFail("STAGE1", 3);
  EXPECT_FALSE(std::filesystem::exists(File()));
  Frames(1);
  for (int level = 1; level <= 2000; ++level) AnalyticsController::LogLevelFail("A\"", level);
  EXPECT_LE(std::filesystem::file_size(File()), Analytics::kLargestFileBytes);
  EXPECT_EQ(Events().back(), "level_fail A\"level2000");
}

TEST_F(AnalyticsTest, AServiceThatIsNotReadyIsAskedAgain) {
  struct Unready : Analytics {
    Pending<Dependencies> CheckAndFixDependencies() override { return Finished(status); }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view) override {}
    Dependencies status = Dependencies::Missing;
  };
  Start("TitleScene");
  auto& service = Analytics::ReplaceWith<Unready>();
  Frames(2);
  EXPECT_FALSE(AnalyticsController::isInitialized);
  service.status = Analytics::Dependencies::Available;
  // A first answer of Missing isn't final. The answer now is Available and already finished, so
  // the second attempt succeeds without another frame.
  AnalyticsController::mInstance->Initialize();
  EXPECT_TRUE(AnalyticsController::isInitialized);
}

using ReviewTest = SceneTest;

TEST_F(ReviewTest, TheListenerHearsHowEachRequestEnds) {
  struct Listener : ReviewHandlerListener {
    void OnReviewHandlerCompleted() override { heard.push_back("completed"); }
    void OnReviewHandlerFailed() override { heard.push_back("failed"); }
    Lines heard;
  };
  struct SlowStore : StoreReview {
    Pending<Flow> RequestReviewFlow() override { return Finished(Flow{requestError}); }
    Pending<int> LaunchReviewFlow(const std::string&) override { return launch; }
    int requestError = kNoError;
    // Empty until the test fills it, which holds a launched review open for as long as needed.
    // RequestReviewFlow, by contrast, answers at once.
    Pending<int> launch = std::make_shared<std::optional<int>>();
  };
  auto& store = StoreReview::ReplaceWith<SlowStore>();
  auto& listener = Spawn<Listener>();
  const auto prompt = [&] {
    ReviewHandler::PromptForReview(listener);
    Frames(2);
    return std::exchange(listener.heard, {});
  };

  EXPECT_THAT(prompt(), IsEmpty());
  Spawn<ReviewHandler>();
  EXPECT_THAT(prompt(), ElementsAre("completed")) << "before its first frame it has no store to ask";
  EXPECT_THAT(prompt(), IsEmpty());
  *store.launch = 3;
  // The launch has now ended with code 3, which isn't kNoError, so the request left open above
  // fails.
  Frames(1);
  EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("failed"));
  *store.launch = StoreReview::kNoError;
  EXPECT_THAT(prompt(), ElementsAre("completed"));
  store.requestError = 1;
  EXPECT_THAT(prompt(), ElementsAre("failed"));
}

TEST_F(ReviewTest, EachRequestReachesTheStoreThatIsInPlaceAtTheTime) {
  struct RecordingStore : StoreReview {
    RecordingStore(std::string name, Lines& calls) : name(std::move(name)), calls(calls) {}
    Pending<Flow> RequestReviewFlow() override {
      calls.push_back(name + " asked");
      return flow;
    }
    Pending<int> LaunchReviewFlow(const std::string&) override {
      calls.push_back(name + " launched");
      return Finished(kNoError);
    }
    std::string name;
    Lines& calls;
    Pending<Flow> flow = std::make_shared<std::optional<Flow>>();
  };
  Lines calls;
  // This copy keeps the flow alive, so it can be finished whatever becomes of the replaced store.
  const auto first = StoreReview::ReplaceWith<RecordingStore>("first", calls).flow;
  Spawn<ReviewHandler>();
  Frames(1);

  ReviewHandler::PromptForReview({});
  Frames(1);
  // A port or a test puts another store in place while the first one's flow is still on its way.
  StoreReview::ReplaceWith<RecordingStore>("second", calls).flow->emplace();
  // The flow came from the first store, but the launch goes to whichever is in place when it
  // completes: the second.
  first->emplace();
  Frames(2);
  ReviewHandler::PromptForReview({});
  Frames(2);
  EXPECT_THAT(calls, ElementsAre("first asked", "second launched", "second asked", "second launched"));
}

class SigningInProxy : public GameServicesProxy {
 public:
  Lines calls;

  // The state changes before the callback runs, so a listener that asks IsSignedIn sees the new
  // value. Both happen within the call, with no frame in between.
  void SignIn() override {
    signedIn_ = true;
    OnSignInSucceeded();
  }
  void SignOut() override {
    signedIn_ = false;
    OnSignedOut();
  }
  bool IsSignedIn() const override { return signedIn_; }
  void ShowLeaderboard() override { calls.push_back("leaderboard"); }
  void SubmitScore(float score, int index) override {
    calls.push_back(fmt::format("{} to {}", score, index));
  }
  void UnlockAchievement(const std::string& id) override { calls.push_back(id); }

 private:
  bool signedIn_ = false;
};

class GameServicesTest : public GameTest {
 protected:
  /// The scene's own manager comes second, and gives way to one whose adapter signs in.
  SigningInProxy& StartWithAdapter() {
    Start("TitleScene");
    game->Platform().Build([] {
      auto& object = SceneObject::Create("Service");
      object.Add<GameServicesManager>().gameServiceProxy = object.Add<SigningInProxy>();
    });
    game->OpenScene("GameServicesScene");
    return *FindComponent<SigningInProxy>();
  }
  static GameServicesManager& Manager() { return *GameServicesManager::GetInstance(); }
};

TEST_F(GameServicesTest, ASignInIsRememberedUntilTheSignOut) {
  auto& proxy = StartWithAdapter();
  Tap("LoginGameServiceButton");
  EXPECT_FALSE(FindObject("LoginGameServiceButton"));
  Tap("LeaderboardButton");
  Manager().SubmitScore(12);
  Manager().SubmiAchievement(9);
  Manager().SubmiAchievement(20);
  EXPECT_THAT(proxy.calls, ElementsAre("leaderboard", "12 to 0", "zorva.score_10", "zorva.score_20"));

  // A fresh adapter starts signed out, and the remembered sign-in is repeated after a delay: not
  // yet at 1.8 seconds, done by 2.2.
  StartWithAdapter();
  Wait(1.8f);
  EXPECT_FALSE(Manager().IsSignedIn());
  Wait(0.4f);
  EXPECT_TRUE(Manager().IsSignedIn());
  Tap("LogoutButton");
  EXPECT_TRUE(FindObject("LoginGameServiceButton") && !FindObject("LeaderboardButton"));
  EXPECT_EQ(Store::GetInt("hasSignedInToGameService", -1), 0);
}

TEST_F(GameServicesTest, AScoreAsksForASignInOnlyOnceAndIsDropped) {
  auto& proxy = StartWithAdapter();
  // The score triggers the sign-in but isn't sent once that succeeds. The second one, after a
  // sign-out, doesn't ask again.
  Manager().SubmitScore(5);
  EXPECT_TRUE(Manager().IsSignedIn());
  proxy.SignOut();
  Manager().SubmitScore(6);
  EXPECT_FALSE(Manager().IsSignedIn());
  EXPECT_THAT(proxy.calls, IsEmpty());
}

TEST_F(GameServicesTest, ASceneLoadUnlocksWhatTheScoreHasEarnedOnce) {
  struct SignedIn : Social {
    bool IsSignedIn() const override { return true; }
    Pending<bool> ReportScore(int64_t score, const std::string&) override {
      return Note(std::to_string(score));
    }
    // Partial progress is accepted without being noted, so the list holds completed achievements
    // and scores.
    Pending<bool> ReportProgress(const std::string& id, double percent) override {
      return percent == 100 ? Note(id) : Finished(true);
    }
    void ShowAchievements() override {}
    Pending<bool> Note(std::string report) {
      reports.push_back(std::move(report));
      return Finished(true);
    }
    Lines reports;
  };
  Start("GameServicesScene");
  auto& social = Social::ReplaceWith<SignedIn>();
  GameManager::instance->currentScore = 650;
  GameManager::instance->lastScore = 7;
  game->OpenScene("GameServicesScene");
  AchievementManager::singleton->InitializeAchievements();
  game->OpenScene("GameServicesScene");
  game->OpenScene("GameServicesScene");
  // Three scene loads report the last score of 7 three times, while the 650 points earn master and
  // pro just once.
  EXPECT_THAT(social.reports, ElementsAre("7", "zorva.master", "zorva.pro", "7", "7"));
  EXPECT_TRUE(GameManager::instance->achievements[AchievementManager::Pro]);
}

}  // namespace
}  // namespace zorva
