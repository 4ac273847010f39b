#pragma once

#include <memory>
#include <utility>

#include "platform/per_run.h"

namespace zorva {

/// The base of a phone's service that has one implementation for each run: the one that
/// `Service::MakeDefault` gives, unless a port or a test has put another in its place.
template <class Service>
class Replaceable {
 public:
  virtual ~Replaceable() = default;

  static Service& Current() {
    std::unique_ptr<Service>& service = RunState<Slot>().service;
    if (!service) service = Service::MakeDefault();
    return *service;
  }

  /// For the rest of this run.
  template <class Other, class... Args>
  static Other& ReplaceWith(Args&&... args) {
    auto other = std::make_unique<Other>(std::forward<Args>(args)...);
    Other& installed = *other;
    RunState<Slot>().service = std::move(other);
    return installed;
  }

 private:
  struct Slot {
    std::unique_ptr<Service> service;
  };
};

}  // namespace zorva
