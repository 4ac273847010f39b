#pragma once

#include <string>

#include "platform/scene.h"

namespace zorva {

using GameServiceEvent = Event<>;

/// The adapter between the game and a game service. This base is deliberately inert and stays signed out: a
/// subclass does the work over a real service, and calls the four notifications when that reports back.
class GameServicesProxy : public Component {
 public:
  GameServiceEvent OnSignInSucceededEvent, OnSignInFailedEvent, OnSignedOutEvent, OnScoreSubmittedEvent;

  virtual void SignIn() {}
  virtual void SignOut() {}
  virtual bool IsSignedIn() const { return false; }

  virtual void ShowLeaderboard() {}
  virtual void ShowLeaderboard(const std::string& /*leaderboardId*/) {}
  virtual void ShowAchievement() {}

  virtual void SubmitScore(float /*score*/, int /*leaderboardIndex*/) {}
  virtual void SubmitScore(float /*score*/, const std::string& /*leaderboardName*/) {}
  virtual void UnlockAchievement(int /*achievementIndex*/) {}
  virtual void UnlockAchievement(const std::string& /*achievementId*/) {}

  virtual void OnSignInSucceeded() {
    Log("GameServicesProxy::OnSignInSucceeded");
    OnSignInSucceededEvent();
  }
  virtual void OnSignInFailed() {
    Log("GameServicesProxy::OnSignInFailed");
    OnSignInFailedEvent();
  }
  virtual void OnSignedOut() {
    Log("GameServicesProxy::OnSignedOut");
    OnSignedOutEvent();
  }
  virtual void OnScoreSubmitted() { OnScoreSubmittedEvent(); }
};

}  // namespace zorva
