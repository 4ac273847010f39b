#pragma once

#include "platform/scene.h"

namespace zorva {

/// A component that is told about rewarded ads, always on the main thread.
class RewardAdListener : public Component {
 public:
  /// The player has earned the reward.
  virtual void OnRewardVideoCompleted() {}
  virtual void OnRewardVideoClosed() {}
  /// The video was closed before the reward was earned.
  virtual void OnRewardVideoIncomplete() {}
  virtual void OnRewardVideoFailedToShow() {}
  /// Deliberately inert: nothing reports it.
  virtual void OnRewardAdNotAvailable() {}
  virtual void OnRewardAdLoaded() {}
};

}  // namespace zorva
