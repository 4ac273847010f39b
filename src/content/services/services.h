#pragma once

namespace zorva::content {

/// Creates the online services' objects that outlive scene loads.
void OnlineServices();

}  // namespace zorva::content
