#pragma once

#include "foundation/level_manager.h"
#include "platform/graphics.h"
#include "platform/store.h"
#include "support/game_test.h"

namespace zorva {

/// A press as quick as a hasty player's: a control or a key, and the frames that pass before the next.
struct QuickPress {
  std::string what;
  int framesAfter;
};

/// The game, opened on one of the older screens.
class OlderScreensTest : public GameTest {
 protected:
  /// Loads the scene afresh in the running game, which is started if need be.
  void Open(const std::string& scene) {
    if (game) {
      Scenes::Load(scene);
    } else {
      Start(scene);
    }
    Frames(5);
  }

  /// A numbered level, without its tutorial.
  void OpenLevel(int number) {
    if (!game) Open("WinGameScene");
    Store::SetInt("hasSeenTutorial_Planks", 1);
    Open(LevelManager::GetGameSceneName(number));
  }

  /// Taps, and gives the button's bounce and what it starts the time to end.
  void Click(std::string_view name) {
    Tap(name);
    Wait(0.6f);
  }

  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      driver->Press(key);
      Wait(0.6f);
    }
  }

  void TakeEveryPlank() {
    while (FindObject("Plank") && !HasFailure()) {
      Tap("Plank");
      Wait(0.25f);
    }
  }

  static std::string ChildText(const SceneObject& parent, std::string_view child) {
    return parent.FindChild(child)->GetComponent<TextMesh>()->text;
  }

  /// The pages of a menu scene that show: the manager's, the title's level board beside the blank page that
  /// stands behind it, and the board's options. Once a slide has ended, that is one page, or the board.
  static std::vector<std::string> PagesShown();
};

}  // namespace zorva
