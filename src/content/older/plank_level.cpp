/*
 * Runs the play on one tower: each frame it follows the pause, counts the clock down, drops the
 * planks that have been switched off and ends the level as won or lost. Taking a plank only
 * deactivates it, and the next `OnFrame` removes it and lets the rest fall. The scene must have
 * filled in the planks and other references before `OnStart`, which derives the time from them.
 */
#include "content/older/plank_level.h"

#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/sounds.h"
#include "foundation/game_event_manager.h"
#include "foundation/level_manager.h"
#include "foundation/sound/play_effect.h"
#include "platform/tween.h"

namespace zorva::content::older {
namespace {

constexpr float kSecondsPerPlank = 3;
constexpr float kFallSeconds = 0.45f;
constexpr float kTumbleSeconds = 0.9f;
constexpr Vec3 kTumbleTo{7, -14, 0};

constexpr int kLeastScore = 15;
/// For a win with the whole clock left.
constexpr float kTimeBonus = 45;
constexpr int kCarrotsPerStar = 5;

void FallTo(SceneObject& object, float y) {
  tween::MoveAxesTo(object, {.y = y}, {.time = kFallSeconds, .ease = Ease::OutBounce});
}

}  // namespace

float PlankLevel::PlayerY(size_t planksBelow) {
  return kFloorY + float(planksBelow) * kPlankPitch + kPlayerHalfHeight;
}

void PlankLevel::OnStart() {
  // Three planks give 9 seconds.
  secondsLeft_ = secondsAllowed_ = float(planks.size()) * kSecondsPerPlank;
  // After the first frames of the dialogs, in which they hide themselves.
  Schedule(&PlankLevel::ShowTutorial, 0);
}

void PlankLevel::OnFrame() {
  if (isOver_) return;
  FollowPause();
  if (screen->IsPaused()) return;

  secondsLeft_ -= Time::Delta();
  clock->SetValue(RoundToInt(clock->GetDefaultValue() * secondsLeft_ / secondsAllowed_));
  // Comes before the check of the time, so a last plank taken as the clock runs out still wins.
  if (std::erase_if(planks, [](const auto& plank) { return !plank->Object().IsActiveSelf(); }) > 0) Restack();
  if (!planks.empty() && secondsLeft_ <= 0) Lose();
}

void PlankLevel::FollowPause() {
  const bool needsBoard = screen->IsPaused() && !GenericDialogController::isDialogVisible;
  // The board's own active state serves as the memory, so the code below runs only on a change.
  if (needsBoard == pauseBoard->Object().IsActiveSelf()) return;
  if (needsBoard) {
    pauseBoard->Object().SetY(-kOffstage);
    pauseBoard->Show();
    unpauseButton->SetEnabled(true);
    Focus(*pauseBoard->activeButton);
  } else {
    pauseBoard->Hide();
    // Some plank is left here, since `Restack` sets `isOver_` with the last one.
    Focus(*planks.back());
  }
}

void PlankLevel::Focus(GenericButton& button) {
  MoveFocus(*screen->GetComponent<ButtonController>(), button);
}

void PlankLevel::HandleButtonClick(GenericButton&) {
  if (!isOver_) planks.back()->SetActive(false);
}

void PlankLevel::Restack() {
  PlayEffect(sounds::Tap());
  for (size_t below = 0; below < planks.size(); ++below) FallTo(planks[below]->Object(), PlankY(below));
  FallTo(player->Object(), PlayerY(planks.size()));
  if (!planks.empty()) return Focus(*planks.back());

  isOver_ = true;
  player->sprite = art::Player(art::Mood::Happy);
  Schedule(&PlankLevel::Win, kFallSeconds);
}

void PlankLevel::Win() {
  const int level = LevelManager::levelNo;
  // A third of the clock left gives 15 + 15 = 30. The clamp matters when the last plank goes just
  // after zero.
  const int score = kLeastScore + RoundToInt(kTimeBonus * Clamp01(secondsLeft_ / secondsAllowed_));
  const int stars = LevelManager::CountNumberOfStarsFromScore(level, score);
  // Read before the new best is stored, so the results can compare with the old one.
  const int best = LevelManager::GetBestScore(level);
  LevelManager::AddCoins(stars * kCarrotsPerStar);
  if (score > best) {
    LevelManager::SetBestScore(level, score);
    LevelManager::SetNumberOfStars(level, stars);
  }

  GameEventManager::TriggerGameOverWin();
  winBoard->Show();
  results->StartCounting(score, best, 0, stars);
}

void PlankLevel::Lose() {
  // Stops `OnFrame`, which would otherwise lose again in the next frame.
  isOver_ = true;
  player->sprite = art::Player(art::Mood::Worried);
  tween::MoveTo(player->Object(), kTumbleTo, {.time = kTumbleSeconds, .ease = Ease::InQuad});
  tween::RotateTo(player->Object(), {0, 0, -170}, {.time = kTumbleSeconds, .ease = Ease::InQuad});
  PlayEffect(sounds::GameLost());
  GameEventManager::TriggerGameOverLost();
}

}  // namespace zorva::content::older
