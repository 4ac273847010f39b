/*
 * Checks the game state each frame and holds i at 1 after a game over that allows ads.
 */
#include "ads/inert_ads.h"

#include "foundation/game_manager.h"

namespace zorva::inline Kestrava {

void GameOverAds::OnCreate() {
  if (!instance) instance = this;
}

void GameOverAds::OnFrame() {
  const auto& game = GameManager::instance;
  if (game && game->gameOver && game->canShowAds && i == 0) i = 1;
}

}  // namespace zorva::inline Kestrava
