/*
 * Unlocks score achievements with the platform's social service and keeps the game state's flags
 * in step. InitializeAchievements copies the flags from GameManager; from then on each scene load
 * compares currentScore with the goals and starts Unlock for those reached but not flagged. A flag
 * is set and copied back only after the service confirms the report.
 */
#include "services/game_services/achievement_manager.h"

#include "foundation/game_manager.h"
#include "platform/settings.h"
#include "platform/social.h"

namespace zorva {
namespace {

struct Goal {
  std::string_view setting;
  int score;
};

// The order must match the Achievement enum, since one index serves the goals, the identifiers and
// the flags. A score of 700 reaches the first two goals, 300 and 600.
constexpr Goal kGoals[AchievementManager::kCount] = {
    {"master", 300}, {"pro", 600}, {"god", 1200}, {"unlockMaster", 1600}, {"gameLeader", 2000}};
constexpr double kComplete = 100;

bool IsSignedIn() { return Social::Current().IsSignedIn(); }

}  // namespace

AchievementManager::AchievementManager()
    : LEADERBOARDS_SCORE(Settings::GetString("gameServices.leaderboard")) {
  for (size_t i = 0; i < kCount; ++i) {
    achievements_names[i] =
        Settings::GetString(fmt::format("gameServices.achievements.{}", kGoals[i].setting));
  }
}

void AchievementManager::OnSceneLoaded() {
  CheckIfAnyUnlockedAchievements();
  if (GameManager::instance) ReportScore(GameManager::instance->lastScore);
}

void AchievementManager::OpenAchievements() {
  if (IsSignedIn()) Social::Current().ShowAchievements();
}

void AchievementManager::InitializeAchievements() {
  if (!GameManager::instance) return;
  achievements = GameManager::instance->achievements;
  // A shorter list is padded with false, so indexing up to kCount stays in range; a longer one
  // keeps its extra entries.
  if (achievements->size() < kCount) achievements->resize(kCount);
  for (size_t i = 0; i < kCount; ++i) {
    if (!(*achievements)[i]) Social::Current().ReportProgress(achievements_names[i], 0);
  }
}

void AchievementManager::CheckIfAnyUnlockedAchievements() {
  const auto game = GameManager::instance;
  if (!game || !achievements) return;
  for (size_t i = 0; i < kCount; ++i) {
    if (game->currentScore >= kGoals[i].score && !(*achievements)[i]) UnlockAchievements(int(i));
  }
}

void AchievementManager::UnlockAchievements(int index) {
  if (IsSignedIn() && index >= 0 && index < kCount) Run(Unlock(size_t(index)));
}

Routine AchievementManager::Unlock(size_t index) {
  const auto report = Social::Current().ReportProgress(achievements_names[index], kComplete);
  co_await WaitFor(report);
  // A refused report leaves the flag false, so a later check tries again.
  if (!report->value()) co_return;
  if (sound) sound->Play();
  // UnlockAchievements can be called before InitializeAchievements. The service then has the
  // unlock, but there are no flags to update.
  if (!achievements) co_return;
  (*achievements)[index] = true;
  if (GameManager::instance) GameManager::instance->achievements = *achievements;
}

void AchievementManager::ReportScore(int score) {
  if (IsSignedIn()) Social::Current().ReportScore(score, LEADERBOARDS_SCORE);
}

}  // namespace zorva
