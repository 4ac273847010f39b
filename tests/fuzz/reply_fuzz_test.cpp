/*
 * Gives the game mutated replies. Two of the tests run the whole game against a local server: they
 * store the input as its answer, make the game ask for it, and check what the player then sees and
 * can reach. The third needs no game and compares what the settings reader makes of slightly
 * different texts.
 */
#include <mutex>

#include "fuzz/fuzzer.h"
#include "platform/files.h"
#include "platform/store.h"
#include "screens/scene_names.h"
#include "server/game_service.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/remote_settings.h"
#include "services/scores/stat_screen_controller.h"
#include "support/game_test.h"

namespace zorva::fuzz {
namespace {

/// The whole game, whose server answers every request with the input.
class ReplyFuzz : public GameTest {
 protected:
  // The address is set before the game starts, so that its first requests already go to the local
  // server. Waiting them out keeps them from mixing with those of the first input.
  ReplyFuzz() {
    server = liar_.Url();
    Start("TitleScene");
    driver->WaitOutRequests();
  }

  // Has to come before the step that makes the game ask. The lock is shared with the server's
  // handler, which must not copy the text while it is being replaced.
  void AnswerWith(std::string_view body) {
    const std::scoped_lock lock(mutex_);
    body_ = body;
  }

 private:
  std::mutex mutex_;
  std::string body_;
  // Stays the last member: members are destroyed in reverse order, so the server goes before the
  // mutex and the text that its handler uses. Port 0 lets the system choose a free one.
  server::HttpServer liar_{server::kLoopback, 0, [this](const server::Request&) {
                             const std::scoped_lock lock(mutex_);
                             return server::Response{.body = body_};
                           }};
};

TEST_F(ReplyFuzz, NoConsentDocumentAnswersForThePlayerOrPutsTheAnswersOutOfReach) {
  const Plan plan{
      .seeds = {Resources::LoadText("web/gdpr/cst.xml").value()},
      .words = {"<text1>", "</text1>", "<a>", "<![CDATA[", "]]>", "&amp;", "&#0;", "&#xD800;", "no",
                "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>", "&e;", "<!--", "word "},
      .inputs = 200};
  Fuzz(plan, [&](std::string_view xml) {
    AnswerWith(xml);
    GDPRDialogController::CreateInstance(true);
    Wait(1);
    std::string error;
    // Parses the same text directly, to learn what the dialog had to work with.
    const std::optional<ConsentWording> wording = ParseConsentWording(xml, error);
    EXPECT_EQ(wording.has_value(), error.empty());
    // When the document is refused or asks for the check, both answers have to be within reach.
    if (!wording || wording->enableCheck) {
      EXPECT_TRUE(Driver::Reachable("YesButton") && Driver::Reachable("NoButton"));
    }
    // Nobody has tapped anything, so no answer may have been stored.
    EXPECT_FALSE(Store::HasKey(kConsentKey));

    // Removes the dialog and lets a frame pass, so that the next input begins without one.
    if (const auto dialog = GDPRDialogController::instance) dialog->SelfDestruct();
    Frames(1);
    return wording.has_value();
  });
}

TEST_F(ReplyFuzz, AnyTopScoreReplyEndsInATableOrAnError) {
  const Plan plan{
      .seeds = {R"({"status":"OK","player_rank":"2","scores_data":[{"level_number":0,"score":90,"count":1},)"
                R"({"level_number":0,"score":0,"count":3}],"error":"Too busy"})"},
      .words = {"null", "true", "[", "]", "{}", "ERROR", "\\u0000", "<color=red>",
                R"({"level_number":0,"score":5,"count":1},)"},
      .inputs = 300};
  game->OpenScene(kStatScene);
  Frames(1);
  // Looked up once and used for all inputs, which holds as long as no reply makes the game leave
  // the scene.
  StatScreenController& screen = *FindComponent<StatScreenController>();
  Fuzz(plan, [&](std::string_view reply) {
    AnswerWith(reply);
    screen.Reload();
    const auto showsTable = [&] { return screen.contentPanel->IsActive(); };
    EXPECT_TRUE(driver->WaitUntil([&] { return showsTable() || screen.errorPanel->IsActive(); }, 1));
    EXPECT_LE(std::ssize(screen.contentContainer->ChildList()), TopScores::kLimit);
    Frames(1);
    // Exactly one of the two has to be there: neither both the table and the retry button, nor
    // none of them.
    EXPECT_NE(showsTable(), bool(Driver::Reachable("RetryButton")));
    return showsTable();
  });
}

TEST(SettingsFuzz, LineBreaksMeanNothingAndNoTextSpoilsTheEntryAfterIt) {
  const Plan plan{
      .seeds = {"fetch_scores:1#\r\nallow_interstitial_for_reward: 0#\nunlimited_reward_message:A_b<br>c#"},
      .words = {"#", ":", "_", "<br>", "<br", "fetch_scores", "unlimited_reward_message"}};
  Fuzz(plan, [](std::string_view text) {
    const RemoteSettings settings = ParseRemoteSettings(text);
    // The break goes into the middle, where it may split a name or a value: a text of ten bytes
    // gets it after the fifth.
    const RemoteSettings broken = ParseRemoteSettings(std::string(text).insert(text.size() / 2, "\r\n"));
    EXPECT_EQ(broken.fetchScores, settings.fetchScores);
    EXPECT_EQ(broken.unlimitedRewardMessage, settings.unlimitedRewardMessage);
    // The "#" closes whatever entry the text left open, so the added one has to be read by itself
    // and win over an earlier value.
    EXPECT_EQ(ParseRemoteSettings(std::string(text) + "#fetch_scores:0").fetchScores, false);
    EXPECT_THAT(settings.unlimitedRewardMessage.value_or(""), testing::Not(testing::HasSubstr("<br>")));
    return settings.hasIntegerValue;
  });
}

}  // namespace
}  // namespace zorva::fuzz
