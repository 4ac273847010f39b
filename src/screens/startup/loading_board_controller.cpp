/*
 * Switches the panel on and moves it to the middle, at its own depth, even while game time stands
 * still.
 */
#include "screens/startup/loading_board_controller.h"

#include "platform/tween.h"

namespace zorva {
namespace {

constexpr float kShowSeconds = 0.1f;

}  // namespace

void LoadingBoardController::Show() {
  Object().SetActive(true);
  tween::MoveTo(Object(), {0, 0, Object().Position().z},
                {.time = kShowSeconds, .ease = Ease::InOutBack, .ignoreTimeScale = true});
}

}  // namespace zorva
