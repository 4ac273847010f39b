#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/mobile_ads.h"

namespace zorva {

/// Carries the provider's events from its thread to the main one.
class AdEventQueue {
 public:
  using Handler = void (*)(const AdEvent&);
  using Handlers = std::map<AdEvent::Type, Handler>;

  /// A callback for the provider that does nothing but queue the events that have a handler.
  MobileAds::Callback Collector(Handlers handlers);
  /// Runs the handlers of the events queued so far, in the order in which they came.
  void Dispatch();

 private:
  /// The event holds on to its ad, so a handler can always tell that ad from a successor.
  struct Record {
    Handler handler;
    AdEvent event;
  };

  std::vector<Record> TakeAll();

  std::mutex mutex_;
  std::vector<Record> records_;
};

}  // namespace zorva
