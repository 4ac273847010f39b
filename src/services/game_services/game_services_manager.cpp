/*
 * Passes sign-in, scores and achievements to a single gameServiceProxy and keeps the player's
 * status and the buttons up to date. Requests go out through the proxy, and results come back
 * through the events subscribed in OnCreate. OnSignInSucceeded and OnSignedOut are where
 * isSignedInToGameService changes. A confirmed sign-in is also stored, so that OnStart can repeat
 * it in a later run.
 */
#include "services/game_services/game_services_manager.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

constexpr std::string_view kHasSignedInKey = "hasSignedInToGameService";
constexpr std::string_view kHasPromptedKey = "hasPromptedToLoginToSubmitScore";
constexpr float kAutoSignInDelay = 2;
constexpr int kMainLeaderboard = 0;
/// Each has its identifier in the setting "gameServices.achievements.scoreN".
constexpr int kAchievementScores[] = {10, 20, 30, 50, 100};

void Click(std::string_view operation) {
  menu_sounds::Click();
  Log("GameServicesManager::{}", operation);
}

}  // namespace

// The subscriptions end with the manager.
void GameServicesManager::OnCreate() {
  // When another manager already holds mInstance, this one subscribes to nothing and has the
  // survivor look for its missing buttons.
  if (!SurviveAsSingleton(mInstance, *this)) {
    Log("GameServicesManager Destroying new instance");
    return mInstance->UpdateButtons();
  }
  Log("GameServicesManager deviceModel={} gameServiceProxy={}", Device::Model(),
      gameServiceProxy ? gameServiceProxy->Name() : "none");
  if (!gameServiceProxy) return;
  gameServiceProxy->OnSignInSucceededEvent.Add(*this, &GameServicesManager::OnSignInSucceeded);
  gameServiceProxy->OnSignInFailedEvent.Add(*this, &GameServicesManager::OnSignInFailed);
  gameServiceProxy->OnSignedOutEvent.Add(*this, &GameServicesManager::OnSignedOut);
  gameServiceProxy->OnScoreSubmittedEvent.Add(*this, &GameServicesManager::OnScoreSubmitted);
}

void GameServicesManager::OnStart() {
  // The automatic sign-in uses the button's own handler, so it also plays the click and hides the
  // login button.
  if (Store::GetInt(kHasSignedInKey) == 1)
    Schedule(&GameServicesManager::OnLoginButtonClicked, kAutoSignInDelay);
}

void GameServicesManager::UpdateButtons() {
  // A reference that is already set is kept. ReleaseButtons empties all three, so that the next
  // call looks them up again.
  if (!loginGameServiceButton) loginGameServiceButton = FindObject("LoginGameServiceButton");
  if (!leaderboardButton) leaderboardButton = FindObject("LeaderboardButton");
  if (!achievementButton) achievementButton = FindObject("AchievementButton");
}

void GameServicesManager::SubmitScore(int score) {
  // The proxy takes a float, which holds every whole number exactly only up to 16,777,216; larger
  // scores may be rounded.
  if (ReadyToSubmit(score)) gameServiceProxy->SubmitScore(float(score), kMainLeaderboard);
}

void GameServicesManager::SubmitScore(int score, const std::string& leaderboardId) {
  if (ReadyToSubmit(score)) gameServiceProxy->SubmitScore(float(score), leaderboardId);
}

bool GameServicesManager::ReadyToSubmit(int score) {
  Log("GameServicesManager::SubmitScore {}", score);
  // The signed-in flag is kept apart from the proxy, so the proxy is checked too before the
  // callers use it.
  if (IsSignedIn()) return IsAvailable();
  PromptToLoginOnceToSubmitScore();
  return false;
}

void GameServicesManager::PromptToLoginOnceToSubmitScore() {
  if (!IsAvailable()) return;
  // The mark is stored whatever comes of the sign-in, so the prompt appears at most once across
  // runs. Without a proxy nothing is stored, and the prompt remains for later.
  if (Store::GetInt(kHasPromptedKey) != 1) gameServiceProxy->SignIn();
  Store::SetInt(kHasPromptedKey, 1);
}

void GameServicesManager::UnlockAchievement(const std::string& achievementId) {
  if (IsAvailable() && IsSignedIn()) gameServiceProxy->UnlockAchievement(achievementId);
}

void GameServicesManager::SubmiAchievement(int score) {
  // A score of 35 unlocks the achievements for 10, 20 and 30. Nothing records what was sent, so a
  // later call sends them again.
  for (const int needed : kAchievementScores) {
    if (score >= needed)
      UnlockAchievement(Settings::GetString(fmt::format("gameServices.achievements.score{}", needed)));
  }
}

void GameServicesManager::OnLoginButtonClicked() {
  Click("OnLoginButtonClicked");
  // For a player already signed in, this refreshes the buttons and raises the success event again.
  if (IsSignedIn()) return OnSignInSucceeded();
  if (!IsAvailable()) return;
  loginGameServiceButtonWasClicked = true;
  SetActive(loginGameServiceButton, false);
  gameServiceProxy->SignIn();
}

void GameServicesManager::OnLogoutButtonClicked() {
  Click("OnLogoutButtonClicked");
  if (IsAvailable() && IsSignedIn()) {
    loginGameServiceButtonWasClicked = false;
    SetActive(loginGameServiceButton, false);
    gameServiceProxy->SignOut();
  }
  // Runs even when there was nothing to sign out of, so pressing logout always ends the automatic
  // sign-in.
  Store::SetInt(kHasSignedInKey, 0);
}

void GameServicesManager::OnLeaderboardButtonClicked() {
  Click("OnLeaderboardButtonClicked");
  ShowOrSignIn(&GameServicesProxy::ShowLeaderboard);
}

void GameServicesManager::OnAchievementButtonClicked() {
  Click("OnAchievementButtonClicked");
  ShowOrSignIn(&GameServicesProxy::ShowAchievement);
}

void GameServicesManager::ShowOrSignIn(void (GameServicesProxy::*show)()) {
  if (!IsAvailable()) return;
  // The parameter's type selects the overload of ShowLeaderboard without arguments, and the call
  // through the pointer still reaches a subclass's override. A signed-out player gets the sign-in
  // instead and has to press again for the list.
  IsSignedIn() ? (*gameServiceProxy.*show)() : gameServiceProxy->SignIn();
}

void GameServicesManager::OnSignInSucceeded() {
  // The proxy is asked directly, so calling this method is not enough to count as signed in.
  // Without its confirmation the login button comes back and nothing else changes.
  const bool confirmed = IsAvailable() && gameServiceProxy->IsSignedIn();
  SetActive(loginGameServiceButton, !confirmed);
  if (!confirmed) return;
  isSignedInToGameService = true;
  SetActive(achievementButton, true);
  SetActive(leaderboardButton, true);
  Store::SetInt(kHasSignedInKey, 1);
  OnSignInSucceededEvent();
}

void GameServicesManager::OnSignedOut() {
  // The stored sign-in mark is left as it is; only OnLogoutButtonClicked clears it.
  isSignedInToGameService = false;
  SetActive(loginGameServiceButton, true);
  SetActive(achievementButton, false);
  SetActive(leaderboardButton, false);
  OnSignedOutEvent();
}

}  // namespace zorva
