#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace zorva {

/// The template scenes' achievements: at each scene load it unlocks what the score has earned, and reports
/// the last score. It needs a signed-in player for all of it.
class AchievementManager : public Component {
 public:
  enum Achievement { Master, Pro, God, UnlockMaster, GameLeader, kCount };

  static inline Ref<AchievementManager> singleton;

  AchievementManager();

  // The service's identifiers, from the settings.
  std::array<std::string, kCount> achievements_names;
  const std::string LEADERBOARDS_SCORE;

  void OpenAchievements();
  /// Deliberately inert.
  void OpenLeaderboardsScore() {}

  /// Takes over the game state's flags. Until then nothing is unlocked at a scene load.
  void InitializeAchievements();
  void CheckIfAnyUnlockedAchievements();
  void UnlockAchievements(int index);
  void ReportScore(int score);

 private:
  void OnCreate() override { SurviveAsSingleton(singleton, *this); }
  void OnStart() override { sound = GetComponent<AudioSource>(); }
  void OnSceneLoaded() override;

  Routine Unlock(size_t index);

  /// Which are unlocked; at least `kCount` of them.
  std::optional<std::vector<bool>> achievements;
  Ref<AudioSource> sound;
};

}  // namespace zorva
