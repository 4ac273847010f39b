/*
 * Holds small independent helpers: a frame rate meter, a stored vibration switch, a flag on a key
 * and a button for the consent dialog.
 */
#include "legacy/authoring/debug_behaviours.h"

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/store.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr std::string_view kVibrationKey = "isVibrationEnabled";

}  // namespace

void HUDFPSOLD::OnFrame() {
  // A paused frame has no rate, and would spoil the sum.
  if (Time::Delta() <= 0) return;
  timeLeft_ -= Time::Delta();
  // Dividing the scale by the delta cancels slow motion: at half speed, a delta of 0.01 counts as
  // 0.5 / 0.01 = 50.
  sumOfRates_ += Time::Scale() / Time::Delta();
  ++frames_;
  if (timeLeft_ > 0) return;

  // At least one frame has been counted here, so the divisor is never 0.
  const float rate = std::exchange(sumOfRates_, 0) / float(std::exchange(frames_, 0));
  rateText_ = fmt::format("{:.2f} FPS", rate);
  timeLeft_ = updateInterval;
  ++windows_;
  minFPS = std::min(minFPS, rate);
  maxFPS = std::max(maxFPS, rate);
}

// The single = is meant: reading also refreshes the flag in memory. Vibration is on by default.
bool LManager::GetEnableVibration() { return isVibrationEnabled = Store::GetInt(kVibrationKey, 1) == 1; }

void LManager::SetEnableVibration(bool shouldEnable) {
  Store::SetInt(kVibrationKey, shouldEnable ? 1 : 0);
  isVibrationEnabled = shouldEnable;
}

void Pauser::OnFrame() {
  if (Input::KeyUp(Key::P)) paused = !paused;
}

void TestController::OnClick(int) { GDPRDialogController::CreateInstance(true); }

}  // namespace zorva
