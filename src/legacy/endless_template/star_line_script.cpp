/*
 * Pays out once per line, with its own counter as the latch.
 */
#include "legacy/endless_template/star_line_script.h"

#include "foundation/authored_list.h"
#include "foundation/game_manager.h"
#include "tower/play/tags.h"

namespace zorva::inline Kestrava {

void StarLineScript::OnZoneEntered(Collider2D& other) {
  if (i != 0 || other.Object().tag != kPlayerTag) return;
  i = 1;
  GameManager& game = *GameManager::instance;
  game.points = SaturatingAdd(game.points, 1);
  // The point above is paid even when HasEntry turns currentLevel down; only the star depends on
  // it.
  if (HasEntry(*this, "starAchieved", game.starAchieved, currentLevel))
    ++game.starAchieved[size_t(currentLevel)];
}

}  // namespace zorva::inline Kestrava
