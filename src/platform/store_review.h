#pragma once

#include <string>

#include "platform/pending.h"
#include "platform/replaceable.h"

namespace zorva {

/// The app store's prompt for a review. A desktop has no store, so its flow ends at once and shows nothing.
class StoreReview : public Replaceable<StoreReview> {
 public:
  static constexpr int kNoError = 0;

  struct Flow {
    int errorCode = kNoError;
    /// What the store wants back at the launch.
    std::string reviewInfo;
  };

  static std::unique_ptr<StoreReview> MakeDefault();

  virtual Pending<Flow> RequestReviewFlow() = 0;
  /// Ends with an error code. Whether the player wrote a review is never told.
  virtual Pending<int> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace zorva
