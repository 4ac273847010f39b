#include "platform/per_run.h"

#include <deque>

namespace zorva {
namespace {

std::deque<std::function<void()>>& Resets() {
  // Never destroyed: values refer to each other, and statics die in no useful order.
  static auto* resets = new std::deque<std::function<void()>>;
  return *resets;
}

}  // namespace

void detail::RegisterPerRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunState() {
  // By index, because a destructor may use a service for the first time and so register it.
  for (size_t i = Resets().size(); i-- > 0;) Resets()[i]();
}

}  // namespace zorva
