#pragma once

#include <memory>
#include <optional>

#include "platform/scene/routine.h"

namespace zorva {

/// The result of something that a service does in its own time. The service fills it in on the main thread.
template <class Result>
using Pending = std::shared_ptr<std::optional<Result>>;

template <class Result>
Pending<Result> Finished(Result result) {
  return std::make_shared<std::optional<Result>>(std::move(result));
}

/// A routine that lasts until the result is there.
template <class Result>
Routine WaitFor(Pending<Result> pending) {
  while (!pending->has_value()) co_await NextFrame();
}

}  // namespace zorva
