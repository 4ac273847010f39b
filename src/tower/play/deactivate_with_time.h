#pragma once

#include "platform/scene.h"

namespace zorva {

/// Switches its object off a set time after it appears, which returns a burst to the pool.
class DeactivateWithTime : public Component {
 public:
  float timeToDeactive = 2;

 private:
  void OnActivated() override { Run(Countdown()); }

  Routine Countdown() {
    co_await Seconds(timeToDeactive);
    Object().SetActive(false);
  }
};

}  // namespace zorva
