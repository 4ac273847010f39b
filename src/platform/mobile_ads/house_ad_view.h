#pragma once

#include <functional>

#include "platform/mobile_ads.h"
#include "platform/scene.h"

namespace zorva {

/// A house ad on the screen. What it looks like is added below its object by the game.
class HouseAdView : public Component {
 public:
  /// How long a rewarded ad must be watched.
  static constexpr float kRewardSeconds = 5;

  AdUnit unit;
  /// How many ads of this run were put up before it, so that they can differ.
  int serial = 0;
  std::function<void()> onRewardEarned, onClose;

  bool OffersReward() const;
  /// Counts down only while the ad is in view.
  float SecondsToReward() const { return secondsToReward_; }
  /// For the close button. The back key does the same.
  void Close();

 private:
  void OnFrame() override;

  float secondsToReward_ = kRewardSeconds;
};

}  // namespace zorva
