#pragma once

#include <string>

#include "services/game_services/game_services_proxy.h"

namespace zorva {

using GameServiceManagerEvent = Event<>;

/// Keeps the player's standing with the game service, and shows the buttons that go with it in whatever scene
/// is loaded.
class GameServicesManager : public Component {
 public:
  static inline Ref<GameServicesManager> mInstance;
  static Ref<GameServicesManager> GetInstance() { return mInstance; }

  /// Without one the service is unavailable.
  Ref<GameServicesProxy> gameServiceProxy;
  /// Found by their names when left empty.
  Ref<SceneObject> loginGameServiceButton, leaderboardButton, achievementButton;

  GameServiceManagerEvent OnSignInSucceededEvent, OnSignedOutEvent, OnScoreSubmittedEvent,
      OnAchievementUpdatedEvent;
  /// Never raised.
  GameServiceManagerEvent OnSignInFailedEvent;

  bool IsSignedIn() const { return isSignedInToGameService; }
  bool IsAvailable() const { return bool(gameServiceProxy); }

  // A score that comes while signed out is dropped.
  void SubmitScore(int score);
  void SubmitScore(int score, const std::string& leaderboardId);
  void PromptToLoginOnceToSubmitScore();
  void UnlockAchievement(const std::string& achievementId);
  /// Unlocks every achievement that the score has reached.
  void SubmiAchievement(int score);

  void OnLoginButtonClicked();
  void OnLogoutButtonClicked();
  void OnLeaderboardButtonClicked();
  void OnAchievementButtonClicked();

  // What the adapter reports.
  void OnSignInSucceeded();
  void OnSignInFailed() { Log("GameServicesManager::OnSignInFailed"); }
  void OnSignedOut();
  void OnScoreSubmitted() { OnScoreSubmittedEvent(); }
  void OnAchievementUpdated() { OnAchievementUpdatedEvent(); }

  // Deliberately inert; kept for an adapter.
  void OnGamesLoaded() {}
  void OnLeaderboardScoresLoaded() {}
  void OnLeaderboardMetadataLoaded() {}
  void OnAchievementsLoaded() {}

  void UpdateButtons();
  void ReleaseButtons() { loginGameServiceButton = leaderboardButton = achievementButton = nullptr; }

 private:
  void OnCreate() override;
  void OnActivated() override { UpdateButtons(); }
  void OnStart() override;
  void OnDeactivated() override { Log("GameServicesManager::OnDeactivated"); }
  void OnSceneLoaded() override { Log("GameServicesManager::OnSceneLoaded {}", Scenes::ActiveName()); }

  /// When signed out, asks for a sign-in if it has never done so.
  bool ReadyToSubmit(int score);
  void ShowOrSignIn(void (GameServicesProxy::*show)());

  bool isSignedInToGameService = false;
  bool loginGameServiceButtonWasClicked = false;
};

}  // namespace zorva
