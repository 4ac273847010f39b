#pragma once

#include "platform/scene.h"

namespace zorva::content {

/// The question about personalised ads, with the words that it shows when the server offers none.
Template ConsentDialog();

}  // namespace zorva::content
