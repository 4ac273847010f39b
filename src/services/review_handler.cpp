/*
 * Asks the store for a review flow, launches it and reports the outcome to a single listener. The
 * static entry passes the call to the surviving instance, whose routine waits for the two store
 * calls in turn. An error code from either one ends in the failure callback, while a missing store
 * service counts as completed, so that the listener still gets an answer.
 */
#include "services/review_handler.h"

#include "platform/store_review.h"

namespace zorva {

void ReviewHandler::OnCreate() {
  if (!SurviveAsSingleton(mInstance, *this)) Log("ReviewHandler Destroying new instance");
}

void ReviewHandler::OnStart() { hasStarted = true; }

StoreReview* ReviewHandler::ReviewManager() const { return hasStarted ? &StoreReview::Current() : nullptr; }

void ReviewHandler::PromptForReview(const Ref<ReviewHandlerListener>& listener) {
  if (!mInstance) return Log("ReviewHandler::PromptForReview() failed because mInstance is null");
  mInstance->InvokeReviewRequest(listener);
}

void ReviewHandler::InvokeReviewRequest(const Ref<ReviewHandlerListener>& newListener) {
  // Set before the routine starts, because without a store service it reaches the callback without
  // waiting for anything.
  listener = newListener;
  Run(RequestReview());
}

Routine ReviewHandler::RequestReview() {
  if (!ReviewManager()) co_return CompletedReviewRequest();

  const auto request = ReviewManager()->RequestReviewFlow();
  co_await WaitFor(request);
  const StoreReview::Flow& flow = request->value();
  Log("ReviewHandler::RequestReview errorCode={}", flow.errorCode);
  if (flow.errorCode != StoreReview::kNoError) co_return FailedReviewRequest();

  const auto launch = ReviewManager()->LaunchReviewFlow(flow.reviewInfo);
  co_await WaitFor(launch);
  if (launch->value() != StoreReview::kNoError) co_return FailedReviewRequest();
  CompletedReviewRequest();
}

void ReviewHandler::CompletedReviewRequest() {
  if (listener) listener->OnReviewHandlerCompleted();
}

void ReviewHandler::FailedReviewRequest() {
  if (listener) listener->OnReviewHandlerFailed();
}

bool ReviewHandler::CheckRequestFlow() const {
  StoreReview* const reviewManager = ReviewManager();
  if (!reviewManager) return false;
  const auto request = reviewManager->RequestReviewFlow();
  // An answer that is still pending counts as yes. The request made here is real, but its result
  // is never awaited or launched.
  return !request->has_value() || request->value().errorCode == StoreReview::kNoError;
}

}  // namespace zorva
