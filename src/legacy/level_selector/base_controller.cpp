/*
 * Writes the tween mode to a static member on creation, so an overriding OnCreate must call this
 * one to keep that step.
 */
#include "legacy/level_selector/base_controller.h"

#include "legacy/level_selector/common_const.h"
#include "platform/log.h"

namespace zorva {

void BaseController::OnCreate() { LvlSelectTween::dimensionMode = CommonConst::TWEEN_MODE; }

void BaseController::OnAppPaused(bool) { Log("On Application Pause"); }

Routine BaseController::SavePrefs() {
  constexpr float kInterval = 5;
  for (;;) co_await Seconds(kInterval);
}

}  // namespace zorva
