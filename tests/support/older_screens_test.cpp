/*
 * Tells which menu pages are on view by asking three sources in turn: the screen manager's list,
 * its level board and the board's options.
 */
#include "support/older_screens_test.h"

#include "screens/menus/options_board_controller.h"
#include "screens/menus/screen_ui_manager.h"

namespace zorva {

std::vector<std::string> OlderScreensTest::PagesShown() {
  const ScreenUIManager& manager = *FindComponent<ScreenUIManager>();
  std::vector<std::string> shown;
  for (const ScreenUIManager::Screen& page : manager.screens) {
    // A page counts by its own active flag, and an entry without a rect is skipped.
    if (page.screenRect && page.screenRect->Object().IsActiveSelf()) shown.push_back(page.id);
  }
  if (manager.levelSelectBoard && manager.levelSelectBoard->IsActiveSelf()) shown.emplace_back("board");
  const Ref<OptionsBoardController> options = FindComponent<OptionsBoardController>();
  if (options && options->IsVisible()) shown.emplace_back("board options");
  return shown;
}

}  // namespace zorva
