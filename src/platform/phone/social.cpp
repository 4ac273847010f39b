/*
 * Answers as if nobody were signed in: both kinds of report come back as finished with false, and
 * asking for the achievements does nothing.
 */
#include "platform/social.h"

namespace zorva {
namespace {

class SignedOutSocial : public Social {
 public:
  bool IsSignedIn() const override { return false; }
  Pending<bool> ReportScore(int64_t, const std::string&) override { return Finished(false); }
  Pending<bool> ReportProgress(const std::string&, double) override { return Finished(false); }
  void ShowAchievements() override {}
};

}  // namespace

std::unique_ptr<Social> Social::MakeDefault() { return std::make_unique<SignedOutSocial>(); }

}  // namespace zorva
