/*
 * Lets the review sequence run through without a store: an empty Flow is handed out, and launching
 * any flow finishes with kNoError.
 */
#include "platform/store_review.h"

namespace zorva {
namespace {

class ReviewWithoutStore : public StoreReview {
 public:
  Pending<Flow> RequestReviewFlow() override { return Finished(Flow{}); }
  Pending<int> LaunchReviewFlow(const std::string&) override { return Finished(kNoError); }
};

}  // namespace

std::unique_ptr<StoreReview> StoreReview::MakeDefault() { return std::make_unique<ReviewWithoutStore>(); }

}  // namespace zorva
