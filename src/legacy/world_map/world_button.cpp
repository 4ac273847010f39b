/*
 * Shows one level's records and lock on the world map and turns a tap into opening, buying or
 * refusing it. ZoomIn flashes the button and schedules DoneZoomOut, which sends an open level to
 * Open and a locked one to TryToBuy. Opening and buying both end in a delayed LaunchLevel. The
 * number that OnStart reads from the object's name is the key to the level's records, and isLocked
 * mirrors the stored lock, so the two have to change together.
 */
#include "legacy/world_map/world_button.h"

#include "ads/inert_ads.h"
#include "foundation/child_component.h"
#include "foundation/level_manager.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "legacy/world_map/cant_play_level_dialog_controller.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/text_util.h"
#include "platform/tween.h"
#include "screens/navigation/scrolling_plane.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

using legacy::ComponentOf;

constexpr int kMostStars = 3;
constexpr int kLongestPlainScore = 1'000'000;
constexpr int kTapsALockResists = 5;
constexpr float kFullPercent = 100;
constexpr float kFadeSeconds = 1;
constexpr float kFlashSeconds = 0.15f;
constexpr float kLaunchDelay = 0.05f;

std::string ScoreCaption(int score) {
  if (score <= 0) return "";
  // 1000000 is still written in plain digits; 1000001 is the first to go through FormatNumber.
  return score > kLongestPlainScore ? Util::FormatNumber(score, true) : std::to_string(score);
}

/// Levels beyond the price list cost its last price.
int PriceOf(int levelNumber) {
  const auto& prices = LevelManager::levelCoinsRequirement;
  // With 10 prices, level 3 reads index 2 and level 25 reads index 9. The level must be at least 1
  // and the list not empty, or the index would wrap below zero.
  return prices[std::min(size_t(levelNumber), prices.size()) - 1];
}

void Refuse(const std::string& reason) {
  const auto dialog = ComponentOf<CantPlayLevelDialogController>(WorldButton::cantPlayLevelDialog);
  if (dialog) dialog->Show(true, true, reason);
}

}  // namespace

void WorldButton::OnCreate() {
  GenericButton::OnCreate();
  // Inactive children are searched too, as the effect may already be switched off. It stays off
  // until PlayUnlockSequence.
  unlockingSequenceParticleSystem = Object().GetComponentInChildren<ParticleSystem>(Inactive::Include);
  if (unlockingSequenceParticleSystem) unlockingSequenceParticleSystem->Stop();
  zorva::SetActive(unlockingSequenceParticleSystem, false);
}

void WorldButton::OnStart() {
  RubberButton::OnStart();
  // Negative numbers become 0 as well, and DoneZoomOut ignores taps on level 0.
  levelNo = std::max(ParseInt(Name()).value_or(0), 0);
  textMesh = ComponentOfChild<TextMesh>(Object(), "Text");
  if (textMesh) textMesh->text = std::to_string(levelNo);
  ShowRecords();
  isLocked = !LevelManager::IsUnlocked(levelNo);
  zorva::SetActive(Object().FindChild("LockIcon"), isLocked);
  zorva::SetActive(textMesh, !isLocked);
}

void WorldButton::ShowRecords() {
  legacy::SetChildText(Object(), "ScoreText", ScoreCaption(LevelManager::GetBestScore(levelNo)));
  const int stars = LevelManager::GetNumberOfStars(levelNo);
  Log("levelNo={} numOfStars={}", levelNo, stars);
  for (int count = 1; count <= kMostStars; ++count) {
    // Each object stands for a whole rating, so 2 stars show EndLevelStar2 alone and 0 stars show
    // none.
    zorva::SetActive(Object().FindChild(fmt::format("Stars/EndLevelStar{}", count)), count == stars);
  }
}

void WorldButton::Highlight() { FadeHighlightTo(kFullPercent); }

void WorldButton::Unhighlight() { FadeHighlightTo(0); }

void WorldButton::FadeHighlightTo(float percent) {
  const auto show = [this](float value) { HighlightTweenOnUpdateCallBack(RoundToInt(value)); };
  // A fade that is interrupted goes on from where it stands: alpha 0.4 starts the next one at 40.
  const float from = highlighterAlpha * kFullPercent;
  zorva::SetActive(highlighter, true);
  show(from);
  // The running fade has to end first, or two would write highlighterAlpha at once.
  tween::Stop(Object());
  tween::ValueTo(Object(), from, percent, show, {.time = kFadeSeconds, .ease = Ease::OutQuad, .owner = this});
}

void WorldButton::HighlightTweenOnUpdateCallBack(int newValue) {
  highlighterAlpha = float(newValue) / kFullPercent;
  if (const auto ring = ComponentOf<SpriteRenderer>(highlighter))
    ring->color = kWhite.WithAlpha(highlighterAlpha);
}

void WorldButton::OnPressed() {
  GenericButton::OnPressed();
  HideDownState();
}

void WorldButton::ZoomIn() {
  ShowDownState();
  zorva::SetActive(highlighter, true);
  Schedule(&WorldButton::DoneZoomOut, kFlashSeconds);
}

void WorldButton::DoneZoomOut() {
  HideDownState();
  // Taps during an ad are dropped before they are counted.
  if (AdsController::isAdVisible || levelNo == 0) return;
  // Refused taps count too, and the count is not reset. On level 4 the sixth tap marks levels 1 to
  // 3 unlocked and beaten, then unlocks level 4 without taking coins and falls through to Open.
  if (++clickCount > kTapsALockResists) {
    for (int earlier = 1; earlier < levelNo; ++earlier) {
      LevelManager::SetUnlocked(earlier);
      LevelManager::SetBeaten(earlier);
    }
    LevelManager::SetUnlocked(levelNo);
    isLocked = false;
  }
  if (isLocked) {
    TryToBuy();
  } else {
    Open();
  }
}

void WorldButton::Open() {
  LevelManager::levelNo = levelNo;
  if (const auto plane = FindObject("WorldScrollingPlane")) {
    Store::SetFloat(ScrollingPlane::kPositionKey, plane->Position().y);
  }
  Reschedule(&WorldButton::LaunchLevel, kLaunchDelay);
}

void WorldButton::TryToBuy() {
  Log("cantPlayLevelDialog={}", cantPlayLevelDialog ? cantPlayLevelDialog->name : "");
  // Without the dialog nothing is bought either, even with enough coins.
  // WorldSelectScreenController::OnStart supplies it.
  if (!cantPlayLevelDialog) return;
  LevelManager::clickedLevelButtonNumber = levelNo;
  const int price = PriceOf(levelNo);
  if (!LevelManager::IsPreviousLevelBeaten(levelNo)) {
    // The level before is checked ahead of the coins, so a player short of both is told about the
    // level first. Coins equal to the price are enough.
    Refuse("You must finish the\nprevious level before\nyou can unlock this.");
  } else if (LevelManager::GetAvailableCoins() < price) {
    Refuse(fmt::format("Need {} carrots to unlock.\n\nPlay earlier levels\nto get more carrots.", price));
  } else {
    // Charged here because PlayUnlockSequence takes no coins itself.
    LevelManager::RemoveCoins(price);
    PlayUnlockSequence();
  }
}

void WorldButton::PlayUnlockSequence() {
  // Stored before the effects play, so the unlock stands even if LaunchLevel then finds no scene.
  LevelManager::SetUnlocked(levelNo);
  Store::SetInt("lastUnlockedLevelNumber", levelNo);
  if (const auto lock = ComponentOfChild<Animator>(Object(), "LockIcon")) lock->SetBool("locked", false);
  isLocked = false;
  zorva::SetActive(unlockingSequenceParticleSystem, true);
  if (unlockingSequenceParticleSystem) unlockingSequenceParticleSystem->Play();
  Reschedule(&WorldButton::LaunchLevel, kLaunchDelay);
}

void WorldButton::LaunchLevel() {
  const std::string scene = LevelManager::GetGameSceneName(levelNo);
  // The loading scene would wait for ever for a level that was never authored.
  if (!Scenes::Exists(scene)) return LogWarning("There is no scene {}", scene);
  // Set here as well as in Open, since a purchase arrives without passing through Open.
  LevelManager::levelNo = levelNo;
  LoadingScreenController::LoadThrough(scene);
}

}  // namespace zorva
