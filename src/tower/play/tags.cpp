/*
 * Compares the game manager's scene name, so GameManager::instance must be set.
 */
#include "tower/play/tags.h"

#include "foundation/game_manager.h"

namespace zorva {

bool IsTemplateScene() { return GameManager::instance->sceneName == kTemplateScene; }

}  // namespace zorva
