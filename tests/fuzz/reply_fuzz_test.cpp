#include <mutex>

#include "fuzz/fuzzer.h"
#include "platform/files.h"
#include "platform/store.h"
#include "server/game_service.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "support/game_test.h"

namespace zorva::fuzz {
namespace {

/// The whole game, whose server answers every request with the input.
class ReplyFuzz : public GameTest {
 protected:
  ReplyFuzz() {
    server = liar_.Url();
    Start("TitleScene");
    driver->WaitOutRequests();
  }

  void AnswerWith(std::string_view body) {
    const std::scoped_lock lock(mutex_);
    body_ = body;
  }

 private:
  std::mutex mutex_;
  std::string body_;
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
    const std::optional<ConsentWording> wording = ParseConsentWording(xml, error);
    EXPECT_EQ(wording.has_value(), error.empty());
    if (!wording || wording->enableCheck) {
      EXPECT_TRUE(Driver::Reachable("YesButton") && Driver::Reachable("NoButton"));
    }
    EXPECT_FALSE(Store::HasKey(kConsentKey));

    if (const auto dialog = GDPRDialogController::instance) dialog->SelfDestruct();
    Frames(1);
    return wording.has_value();
  });
}

}  // namespace
}  // namespace zorva::fuzz
