/*
 * Adds up the stored records of a stage's levels and writes the totals to whichever display parts
 * are set. The sums are made anew on each refresh, so they follow the store and the currently
 * chosen stage.
 */
#include "levelselect/stage_summary.h"

#include "foundation/game_manager.h"
#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"

namespace zorva {
namespace {

struct Totals {
  int won = 0;
  int score = 0;
  float seconds = 0;
};

Totals AddUp(const std::string& category, int levelCount) {
  Totals totals;
  for (int number = 1; number <= levelCount; ++number) {
    const float bestTime = ZorvGameLevelManager::GetBestTimeInSeconds(category, number);
    // A best time of 0 marks a level that has not been won, so it adds nothing to any total.
    if (bestTime == 0) continue;
    ++totals.won;
    // Saturates so that many high scores cannot wrap the sum around.
    totals.score = SaturatingAdd(totals.score, ZorvGameLevelManager::GetHighScore(category, number));
    totals.seconds += bestTime;
  }
  return totals;
}

}  // namespace

void StageSummary::Refresh() {
  const Ref<GameManager> game = GameManager::instance;
  if (!game) return;
  const std::string& category = categoryName.empty() ? game->activeStageName : categoryName;
  const int levelCount = game->GetNumberOfLevels(category);
  const Totals totals = AddUp(category, levelCount);

  if (levelsWonText) levelsWonText->text = fmt::format("{} / {}", totals.won, levelCount);
  if (scoreText) scoreText->text = std::to_string(totals.score);
  if (timeText) timeText->text = Util::GetTimeTextFromSeconds(totals.seconds);
  // The divisor is at least 1, so a stage without levels shows an empty bar; 3 wins of 12 fill
  // 0.25.
  if (progressFill) progressFill->fillAmount = float(totals.won) / float(std::max(levelCount, 1));
  SetActive(completedMark, levelCount > 0 && totals.won == levelCount);
}

}  // namespace zorva
