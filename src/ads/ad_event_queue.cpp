#include "ads/ad_event_queue.h"

#include "platform/scene/callbacks.h"

namespace zorva {

MobileAds::Callback AdEventQueue::Collector(Handlers handlers) {
  return [this, handlers = std::move(handlers)](const AdEvent& event) {
    const auto found = handlers.find(event.type);
    if (found == handlers.end()) return;
    const std::lock_guard lock(mutex_);
    records_.push_back({found->second, event});
  };
}

void AdEventQueue::Dispatch() {
  // An error in one handler must not swallow a close that is queued behind it.
  for (const Record& record : TakeAll()) Guarded(nullptr, [&] { record.handler(record.event); });
}

std::vector<AdEventQueue::Record> AdEventQueue::TakeAll() {
  const std::lock_guard lock(mutex_);
  return std::exchange(records_, {});
}

}  // namespace zorva
