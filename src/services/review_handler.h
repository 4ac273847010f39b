#pragma once

#include "services/review_handler_listener.h"

namespace zorva {

class StoreReview;

/// Runs the store's review prompt for a listener.
class ReviewHandler : public Component {
 public:
  static inline Ref<ReviewHandler> mInstance;

  static void PromptForReview(const Ref<ReviewHandlerListener>& listener);
  /// A handler exists, and the store does not refuse a request on the spot.
  static bool CanRequestReview() { return mInstance && mInstance->CheckRequestFlow(); }

  /// A request that is still running reports to the new listener too.
  void InvokeReviewRequest(const Ref<ReviewHandlerListener>& newListener);
  void CompletedReviewRequest();
  void FailedReviewRequest();
  bool CheckRequestFlow() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine RequestReview();

  /// The store's service as it stands now, or none before the first frame. The service may be replaced
  /// at any time, so it is looked up at each use and never kept.
  StoreReview* ReviewManager() const;

  Ref<ReviewHandlerListener> listener;
  bool hasStarted = false;
};

}  // namespace zorva
