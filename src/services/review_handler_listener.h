#pragma once

#include "platform/scene.h"

namespace zorva {

/// Is told when the store review that it asked for has ended, which may be never.
class ReviewHandlerListener : public Component {
 public:
  virtual void OnReviewHandlerCompleted() = 0;
  virtual void OnReviewHandlerFailed() = 0;
};

}  // namespace zorva
