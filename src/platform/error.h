#pragma once

#include <stdexcept>

namespace zorva {

/// The engine's own kind of error: an empty handle was used, an asset is missing, a message found no
/// receiver. The frame loop catches it for each callback, logs it and goes on.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zorva
