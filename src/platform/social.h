#pragma once

#include <cstdint>
#include <string>

#include "platform/pending.h"
#include "platform/replaceable.h"

namespace zorva {

/// The device's own achievements and leaderboards. Nobody is ever signed in on a desktop, and reports fail.
class Social : public Replaceable<Social> {
 public:
  static std::unique_ptr<Social> MakeDefault();

  virtual bool IsSignedIn() const = 0;
  // Each ends with whether it was accepted.
  virtual Pending<bool> ReportScore(int64_t score, const std::string& leaderboardId) = 0;
  virtual Pending<bool> ReportProgress(const std::string& achievementId, double percent) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace zorva
