/*
 * Counts down to the reward and closes the ad, once a frame for as long as `onClose` is set.
 */
#include "platform/mobile_ads/house_ad_view.h"

#include "platform/input.h"

namespace zorva {

bool HouseAdView::OffersReward() const {
  return unit.kind == AdKind::Rewarded || unit.kind == AdKind::RewardedInterstitial;
}

void HouseAdView::Close() {
  // Emptied before the call, so a second `Close` does nothing.
  if (const auto close = std::exchange(onClose, nullptr)) close();
}

void HouseAdView::OnFrame() {
  if (!onClose) return;
  if (OffersReward() && secondsToReward_ > 0) {
    secondsToReward_ = std::max(0.0f, secondsToReward_ - Time::RealDelta());
    // The clamp ends at exactly 0 and the test above needs more than 0, so the reward is given
    // once.
    if (secondsToReward_ == 0) onRewardEarned();
  }
  if (Input::KeyDown(Key::Escape)) {
    Input::Consume();
    Close();
  }
}

}  // namespace zorva
