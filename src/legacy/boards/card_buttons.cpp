/*
 * Buttons for choosing a card set and for showing a difficulty's statistics. The choice travels to
 * the next scene through LevelManager's static fields, and the statistics are read back from
 * there.
 */
#include "legacy/boards/card_buttons.h"

#include "foundation/level_manager.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {

void CardSetButton::OnStart() {
  RubberButton::OnStart();
  isLocked = true;
  selectedStateLayer = Object().FindChild("Selected");
  // Needs the layer found just above.
  Unselect();
}

void CardSetButton::OnPressed() {
  ++clickCount;
  RubberButton::OnPressed();
}

void CardSetButton::HandleKeyDownFromNonTouch() {
  ++clickCount;
  RubberButton::HandleKeyDownFromNonTouch();
}

void CardSetButton::Select() {
  zorva::SetActive(selectedStateLayer, true);
  LevelManager::cardSetName = Name();
}

void CardSetButton::DoneZoomOut() {
  Log("LevelButton::DoneZoomOut LevelManager.levelNo={}", LevelManager::levelNo);
  // Set before loading starts, so that the choice is in place when the board's scene comes up.
  LevelManager::cardSetName = Name();
  LoadingScreenController::LoadThrough(LevelManager::boardName);
}

void DifficultyButton::UpdateWinRate() {
  const int wins = LevelManager::GetNumberOfWins(difficultyLevel);
  const int plays = LevelManager::GetNumberOfGamesPlayed(difficultyLevel);
  std::string ratio, percent;
  // Without plays there is no rate to divide, and both texts are emptied. With 2 wins in 3 plays
  // they read "3 PLAYS" and "WIN RATE:67%".
  if (plays > 0) {
    ratio = fmt::format("{}{}", plays, plays == 1 ? " PLAY" : " PLAYS");
    percent = fmt::format("WIN RATE:{}%", std::lround(100.0 * wins / plays));
  }
  legacy::SetChildText(Object(), "RatioText", ratio);
  legacy::SetChildText(Object(), "PercentText", percent);
}

}  // namespace zorva
