/*
 * Shows a level's stored state on its button and decides whether a tap may start it. UpdateText
 * has to run first, as it sets the category, number and lock that the taps rely on. Canvas taps
 * enter through StartLevel and board taps through DoneZoomOut; both ask IsRefused, then let Accept
 * update the store before the level is handed on. The tap count inherited from LevelButton drives
 * both the dialogs and the hidden unlock.
 */
#include "levelselect/zorv_level_button.h"

#include "foundation/sound/play_effect.h"
#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "legacy/boards/level_select_board_controller.h"
#include "platform/animator.h"
#include "screens/menu_sounds.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"

namespace zorva {
namespace {

using Records = ZorvGameLevelManager;

constexpr float kStartDelay = 0.5f;
/// Later taps on a locked level bring no dialog, which leaves the way to the hidden unlock free.
constexpr int kTapsWithDialog = 4;
constexpr int kTapsThatCheat = 31;
constexpr int kGridUnlockCount = 500;
constexpr int kBoardUnlockCount = 200;

/// Writes to those of the world and canvas texts that exist.
template <class... Texts>
void Write(const std::string& value, const Ref<Texts>&... texts) {
  ((texts ? void(texts->text = value) : void()), ...);
}

template <class... Parts>
void ShowAll(bool shown, const Ref<Parts>&... parts) {
  (zorva::SetActive(parts, shown), ...);
}

void ExplainLock() {
  if (const auto hub = FindComponent<UIEvents>()) hub->ShowCantPlayLevelDialog();
}

}  // namespace

void ZorvLevelButton::UpdateText(std::string category, int levelNumber) {
  if (levelNumber > 0) levelNo = levelNumber;
  categoryName = std::move(category);

  // Level 1 is open whatever the store says, so each category has a level to begin with.
  isLocked = levelNo != 1 && !Records::IsUnlocked(categoryName, levelNo);
  ShowAll(isLocked, lockIcon);
  ShowAll(!isLocked, bestTimeText, bestScoreText, bestTimeTextUI, bestScoreTextUI);
  Write(std::to_string(levelNo), levelNoText, levelNoTextUI, levelNoTextLockedUI);
  Write(fmt::format("{}/{}", Records::GetNumberOfWins(categoryName, levelNo),
                    Records::GetNumberOfLoses(categoryName, levelNo)),
        winLosesRatioText, winLosesRatioTextUI);
  // Hidden even though it has just been written: Accept brings it into view once cheat mode is
  // switched on.
  ShowAll(false, winLosesRatioText);

  // Cheating makes the level playable, but leaves its lock in view.
  if (LevelManager::isCheatMode) isLocked = false;
  ShowAll(isLocked, levelNoTextLockedUI);
  ShowAll(!isLocked, levelNoTextUI);
  // Cleared before the records are read, so a button that is given another level does not keep the
  // old one's marks.
  ShowAll(false, star, completedImage);
  if (!isLocked) ShowRecords();

  // The flag stays set until Accept clears it, so the sound and particles repeat on each update
  // until the level is started.
  if (Records::IsNewlyUnlocked(categoryName, levelNo)) {
    PlayEffect(newlyUnlockedAudioClip);
    PlayUnlockSequence();
  }
}

void ZorvLevelButton::ShowRecords() {
  const float bestTime = Records::GetBestTimeInSeconds(categoryName, levelNo);
  Write(Util::GetTimeTextFromSeconds(bestTime), bestTimeText, bestTimeTextUI);
  Write(std::to_string(Records::GetHighScore(categoryName, levelNo)), bestScoreText, bestScoreTextUI);
  ShowAll(bestTime > 0, star, completedImage);
}

void ZorvLevelButton::StartLevel() {
  // Counted here because this path does not pass through OnPressed, which counts the taps on the
  // board.
  ++clickCount;
  if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("Pressed");
  menu_sounds::Click();
  if (IsRefused()) {
    // On a locked level taps 1 to 4 explain the lock, taps 5 to 30 do nothing more, and tap 31 is
    // no longer refused.
    if (clickCount <= kTapsWithDialog) ExplainLock();
    return;
  }

  const auto button = GetComponent<Button>();
  if (button && button->targetGraphic) button->targetGraphic->color = clickColorTint;
  Accept(kGridUnlockCount);
  // Rescheduling puts off a start that is still pending, so quick taps lead to one start.
  Reschedule(&ZorvLevelButton::StartLevelStep2, kStartDelay);
}

void ZorvLevelButton::StartLevelStep2() {
  FindComponent<ScreenUIManager>()->OnLevelItemClicked(categoryName, levelNo);
}

void ZorvLevelButton::DoneZoomOut() {
  // Unlike on the grid, every refused tap here brings the dialog, however many came before.
  if (IsRefused()) return ExplainLock();
  Accept(kBoardUnlockCount);
  if (onItemClicked) onItemClicked(categoryName, levelNo);
}

bool ZorvLevelButton::IsRefused() const { return isLocked && clickCount < kTapsThatCheat; }

void ZorvLevelButton::Accept(int unlockCount) {
  if (const auto board = FindComponent<LevelSelectBoardController>()) board->SaveYPosition();
  Records::SetNewlyUnlocked(categoryName, levelNo, false);
  if (clickCount >= kTapsThatCheat) {
    LevelManager::isCheatMode = true;
    ShowAll(true, winLosesRatioText);
  }
  // A level that is still locked at this point got past IsRefused by its tap count alone, so only
  // the hidden unlock reaches the loop.
  if (!isLocked) return;
  for (int number = 0; number < unlockCount; ++number) Records::SetUnlocked(categoryName, number);
}

}  // namespace zorva
