/*
 * Fills the menu from GameManager and turns button presses into scene loads, panel switches and
 * service calls. The two scores are read once at the start, while the points are read again on
 * every frame. The handlers defined here click before they act.
 */
#include "legacy/endless_template/main_menu_manager.h"

#include "foundation/game_manager.h"
#include "foundation/util.h"
#include "platform/input.h"
#include "services/game_services/achievement_manager.h"

namespace zorva::inline Kestrava {

void MainMenuManager::OnStart() {
  const GameManager& game = *GameManager::instance;
  bestScore->text = std::to_string(game.bestScore);
  lastScore->text = std::to_string(game.lastScore);
  points->text = std::to_string(game.points);
  shopPanel->SetActive(false);
  sound = GetComponent<AudioSource>();
  // Applies the setting without toggling it, so the picture is right before the first press.
  ApplySound();
  if (!game.canShowAds) removeAdsBtn->interactable = false;
}

void MainMenuManager::OnFrame() {
  points->text = std::to_string(GameManager::instance->points);
  // With the shop panel open, Escape does nothing here.
  if (Input::KeyDown(Key::Escape) && !shopPanel->IsActive()) Util::CustomApplicationQuit();
}

void MainMenuManager::PlayBtn() {
  Click();
  Scenes::Load(gamePlayScene);
}

void MainMenuManager::SoundBtn() {
  Click();
  ToggleSound();
}

void MainMenuManager::ShopBtn() {
  Click();
  shopPanel->SetActive(true);
}

void MainMenuManager::LeaderboardBtn() {
  Click();
  AchievementManager::singleton->OpenLeaderboardsScore();
}

void MainMenuManager::AchievementsBtn() {
  Click();
  AchievementManager::singleton->OpenAchievements();
}

}  // namespace zorva::inline Kestrava
