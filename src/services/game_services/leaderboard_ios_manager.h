#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"

namespace zorva {

/// Another platform's leaderboard. Deliberately inert, but for being a surviving singleton.
class LeaderboardiOSManager : public Component {
 public:
  static inline Ref<LeaderboardiOSManager> instance;

  std::string leaderBoardID = "PROVIDE_YOUR_LEADERBOARD_ID_HERE";

  void MakeInstance() { SurviveAsSingleton(instance, *this); }
  void AuthenticateToGameCenter() {}
  void ReportScore(int64_t /*score*/, const std::string& /*leaderboardID*/) {}
  void ShowLeaderboard() {}

 private:
  void OnCreate() override { MakeInstance(); }
};

}  // namespace zorva
